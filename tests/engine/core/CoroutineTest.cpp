/*
 * Tests routines, which belong to a component and run by frames, and tasks, which may return a
 * value. The Application is stepped by hand at 60 frames a second, and Worker's counter shows how
 * far a routine has come. Whatever the log receives is collected in `logged`, so a test can tell a
 * quiet end from a reported failure.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Application.h"

namespace ringlets {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
public:
    Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            ++count;
            co_await NextFrame{};
        }
    }
    Routine CountTwice(int times) {
        co_await Count(times);
        co_await Count(times);
    }
    Routine StopItself() {
        co_await NextFrame{};
        // The routine is running at this moment, so it goes on to its next wait: Count raises the
        // counter once, and nothing resumes it after that.
        Stop(running);
        co_await Count(5);
    }
    Routine Fail() {
        co_await NextFrame{};
        throw Error{"dropped"};
    }
    Task<int> Answer(float delay) {
        // Without a delay the task never waits, so its answer is there as soon as the call
        // returns.
        if (delay > 0) co_await RealSeconds(delay);
        co_return 42;
    }

    int count = 0;
    RoutineHandle running;
};

// The right side of `+=` is evaluated first, so the sum is read after the wait and two tasks under
// way at once do not lose an addition.
Task<> AddAnswer(Ref<Worker> worker, float delay, std::shared_ptr<int> sum) {
    *sum += co_await worker->Answer(delay);
}

Task<int> FailingTask() {
    co_await NextFrame{};
    throw Error{"lost"};
}

Task<bool> CatchFailure() {
    try {
        co_await FailingTask();
    } catch (const Error&) {
        co_return true;
    }
    co_return false;
}

class CoroutineTest : public testing::Test {
protected:
    CoroutineTest() {
        TheLog().Written.Connect(&app, [this](const LogEntry& entry) { logged.push_back(entry.text); });
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Step(1 / 60.0f);
    }

    // Declared before `app` and so destroyed after it, since the log handler may still write here
    // while the application is taken down.
    std::vector<std::string> logged;
    Application app;
    Ref<Worker> worker = CreateObject("Worker")->AddComponent<Worker>();
};

TEST_F(CoroutineTest, RoutinesRunToTheirFirstWaitAndNest) {
    const RoutineHandle routine = worker->Start(worker->CountTwice(2));
    EXPECT_EQ(worker->count, 1);
    // The count is 2 after the first frame, 3 after the second, in which the second Count begins
    // without a lost frame, and 4 after the third. The last wait needs one more frame to end.
    Step(3);
    EXPECT_EQ(worker->count, 4);
    EXPECT_TRUE(routine);
    Step(1);
    EXPECT_FALSE(routine);
}

TEST_F(CoroutineTest, RoutinesEndWithDeactivationDestructionOrTheirOwnStop) {
    worker->running = worker->Start(worker->StopItself());
    Step(4);
    EXPECT_EQ(worker->count, 1);

    const RoutineHandle deactivated = worker->Start(worker->CountTwice(9));
    worker->Owner().SetActive(false);
    worker->Owner().SetActive(true);
    // Switching the object on again does not bring the routine back.
    EXPECT_FALSE(deactivated);

    const RoutineHandle destroyed = worker->Start(worker->CountTwice(9));
    Destroy(worker->Owner());
    Step(3);
    EXPECT_FALSE(destroyed);
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(CoroutineTest, TasksRunInRealTimeAndEndWithTheirOwner) {
    const auto sum = std::make_shared<int>(0);
    TheClock().timeScale = 0;
    AddAnswer(worker, 0, sum);
    EXPECT_EQ(*sum, 42);
    AddAnswer(worker, 1, sum);
    const Task<> orphan = AddAnswer(worker, 2, sum);
    Step(60);
    EXPECT_EQ(*sum, 84);
    Destroy(worker);
    // With the 60 frames before, this passes the two-second mark at which the orphan would have
    // added its 42.
    Step(90);
    EXPECT_EQ(*sum, 84);
    EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(CoroutineTest, FailuresReachTheAwaiterOrElseTheLog) {
    worker->Start(worker->Fail());
    FailingTask();
    const Task<bool> caught = CatchFailure();
    Step(2);
    EXPECT_TRUE(caught.Result());
    // "lost" appears once though FailingTask ran twice, because CatchFailure took the other error.
    EXPECT_THAT(logged, ElementsAre("dropped", "lost"));
}

}  // namespace
}  // namespace ringlets
