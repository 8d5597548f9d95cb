/*
 * Measures a frame in which one finger combs long hair, and sets it against the frames of
 * `BareHair`. The scene is loaded, the hair is grown and the finger goes down before any timing;
 * then rounds alternate between the two kinds of frame and collect processor time, allocations and
 * batches. Once the rounds are over, it checks that the hair really moved, since otherwise the
 * figures would mean nothing. A last run, with the finger still down, times frames that are drawn
 * as well, and the medians are printed as it goes.
 */
#include "CombBench.h"

#include <cstdio>

#include "BareHair.h"
#include "Measure.h"
#include "drive/Driver.h"
#include "drive/Inspect.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "game/common/EventGame.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

// The two kinds of frame take turns in rounds, so that both meet the same machine.
constexpr int kRounds = 20, kFramesPerRound = 60;
constexpr int kDrawnFrames = 120;

/// Where the comb is: it swings from shoulder to shoulder over the head.
Vec2 CombAt(int frame) {
    const auto time = static_cast<float>(frame) * Driver::kFrameTime;
    // The distance from (0, 2) drifts between 5.3 and 7.3 at a slower rate than the swing, 1.3
    // against 3, so that one sweep does not simply retrace the last.
    const Vec2 world = Vec2{0, 2} + Rotated({0, 6.3f + std::sin(time * 1.3f)}, 85 * std::sin(time * 3));
    return Camera::Main()->WorldToScreenPoint({world, 0});
}

void GrowLong(Driver& driver, HairHead& head) {
    constexpr float kEverywhere = 100;
    constexpr int kFrames = 200;
    Post(EventGame::evEnableHairUpdate);
    head.StartGrowth(HairListType::ALL);
    // The step runs after each `ApplyGrowth`, so growth is spread over 200 frames of game time, a
    // little over three seconds.
    for (int i = 0; i < kFrames; ++i, driver.Step()) head.ApplyGrowth(HairListType::ALL, {0, 0}, kEverywhere);
    head.StopGrowth(HairListType::ALL);
    Post(EventGame::evDisableHairUpdate);
}

// Tips are taken relative to their owner, so that a head which moves as a whole does not pass for
// combed hair. Each strand must have a control point, as `back()` needs one.
std::vector<Vec3> TipsOf(const HairHead& head) {
    std::vector<Vec3> tips;
    for (const auto& strand : head.GetHair())
        tips.push_back(strand->GetControlPoints().back() - strand->Owner().Position());
    return tips;
}

/// Guards against timing a frame in which nothing happens.
void ExpectCombed(const std::vector<Vec3>& before, const std::vector<Vec3>& after) {
    std::size_t moved = 0;
    // Both lists must hold the same strands in the same order. The comparison adds 0 or 1, and
    // half is rounded down: of 101 strands, 50 that moved by more than one unit are enough.
    for (std::size_t i = 0; i < before.size(); ++i) moved += glm::distance(before[i], after[i]) > 1;
    if (moved < before.size() / 2) throw Error{"the comb did not move the hair"};
}

double BuildFrame() {
    std::size_t batches = 0;
    for (const auto& view : TheRenderWorld().BuildFrame()) batches += view.list.Batches().size();
    return static_cast<double>(batches);
}

// Uses the wall clock, unlike the comb frames, because drawing in software may keep other threads
// busy.
double SoftwareFrame(Driver& driver, int frame) {
    const Stopwatch stopwatch;
    TheInput().FingerMove(0, CombAt(frame));
    driver.Step();
    TheRenderWorld().DrawOffScreen();
    return stopwatch.Milliseconds();
}

}  // namespace

void BenchComb() {
    DriverOptions options{{.scene = "Game_Scene"}};
    options.preferences["Tutorial"] = "1";
    Driver driver{options};
    driver.WaitUntil([] { return !IsInTransition(); }, "the scene");
    driver.Wait(3);
    const Ref<HairHead> head = FindComponent<HairHead>();
    GrowLong(driver, *head);
    TheClock().fixedDeltaTime = Driver::kFrameTime;  // one physics step in every frame
    // Taken after the growth, so that growing does not count as being combed.
    const std::vector<Vec3> uncombed = TipsOf(*head);
    // The finger has to be down before the loops send `FingerMove` straight to the input. They
    // bypass `Driver::Move`, which would run steps of its own.
    driver.Down(0, CombAt(0));

    BareHair bareHair;
    std::vector<double> floors, combs, allocations, drawCalls;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kFramesPerRound; ++i) {
            const double start = ThreadMilliseconds();
            bareHair.Frame();
            floors.push_back(ThreadMilliseconds() - start);
        }
        for (int i = 0; i < kFramesPerRound; ++i) {
            // The frame number runs on through the rounds, so the comb resumes where it stopped:
            // round 2, frame 5 is 125. It is worked out before the readings start.
            const Vec2 finger = CombAt(round * kFramesPerRound + i);
            const std::size_t allocated = AllocationCount();
            const double start = ThreadMilliseconds();
            TheInput().FingerMove(0, finger);
            driver.Step();
            // Declarators are initialised from left to right, so the clock is read only after the
            // draw list has been built.
            const double batches = BuildFrame(), end = ThreadMilliseconds();
            allocations.push_back(static_cast<double>(AllocationCount() - allocated));
            combs.push_back(end - start);
            drawCalls.push_back(batches);
        }
    }
    ExpectCombed(uncombed, TipsOf(*head));

    std::printf("floor_ms %.3f\ncomb_frame_ms %.3f\n", Median(floors), Median(combs));
    std::printf("comb_frame_ratio %.2f\n", Median(combs) / Median(floors));
    std::printf("comb_frame_allocations %.0f\ndraw_calls %.0f\n", Median(allocations), Median(drawCalls));

    std::vector<double> drawn;
    // Goes on from frame 1200, so that the comb does not jump.
    for (int i = 0; i < kDrawnFrames; ++i)
        drawn.push_back(SoftwareFrame(driver, kRounds * kFramesPerRound + i));
    std::printf("software_frame_ms %.1f\n", Median(drawn));
}

}  // namespace ringlets
