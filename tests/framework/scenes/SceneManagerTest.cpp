/*
 * Asks SceneManager for scenes, with a curtain and without, and goes back through the ones
 * visited. A curtained change closes the curtain, loads, and opens it again, and touches are
 * blocked meanwhile. LoadScene tells by its result whether a transition began, so a raw load
 * returns false and still takes place. The tests therefore wait for the scene itself or for the
 * transition to end.
 */
#include "framework/scenes/SceneManager.h"

#include "framework/touch/InputManager.h"
#include "framework/touch/TouchObject2D.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

constexpr char kCurtain[] = "TransitionSipario";

class SceneManagerTest : public GameTest {
protected:
    void SetUp() override {
        Load("Page_A");
        scenes = SceneManager::Instance();
    }

    // The two frames give a request time to begin its transition. Without them the wait could end
    // before anything has started.
    void Settle() {
        Step(2);
        WaitUntil([&] { return !scenes->TransitionActive(); });
    }

    // The first child of the manager's object carries the grabber that keeps touches from the
    // scene, and InputManager knows whether it is in force.
    bool AreTouchesBlocked() {
        Step(2);
        return InputManager::Instance()->Holds(scenes->Owner().Child(0).GetComponent<TouchGrabber>());
    }

    Ref<SceneManager> scenes;
};

TEST_F(SceneManagerTest, GoesForwardAndBackBehindTheCurtain) {
    EventProbe probe{EventBase::TransitionFullIn, EventBase::evTransitionOut};
    EXPECT_TRUE(scenes->LoadScene("Page_B", kCurtain, true));
    // A request made while another is under way is refused, and the first one still reaches its
    // scene.
    EXPECT_FALSE(scenes->LoadScene("Page_C", kCurtain, true));
    Play("until scene Page_B");
    EXPECT_THAT(probe.Take(), ElementsAre("TransitionFullIn", "evTransitionOut"));
    EXPECT_EQ(scenes->GetPreviousSceneName(), "Page_A");

    Play("back\nuntil scene Page_A");
    // Going back used up the history, so there is nothing left to return to.
    EXPECT_FALSE(scenes->BackToPreviousScene(1));
}

TEST_F(SceneManagerTest, SkipsBackOverSeveralScenes) {
    scenes->DirectLoad("Page_B", true);
    Settle();
    EXPECT_FALSE(scenes->LoadScene(SceneReference{"Page_C"}, SceneManager::Raw, true));
    Play("until scene Page_C");
    // Two scenes lie behind Page_C. Three steps are refused as a whole rather than cut to two, so
    // the next call still finds both.
    EXPECT_FALSE(scenes->BackToPreviousScene(3));
    EXPECT_TRUE(scenes->BackToPreviousScene(2));
    Play("until scene Page_A");
}

TEST_F(SceneManagerTest, ALockKeepsTheCurtainAndTheTouchBlockAcrossTheLoad) {
    scenes->DirectLoad("Page_C", true);
    Play("until scene Page_C\nback\nwait 6\nexpect scene Page_A");
    // The new scene has been there for a while, yet the curtain stays until the lock is removed
    // below.
    EXPECT_TRUE(scenes->TransitionActive());
    EXPECT_TRUE(AreTouchesBlocked());

    scenes->RemoveLockedTransition();
    Settle();
    EXPECT_FALSE(AreTouchesBlocked());
}

TEST_F(SceneManagerTest, NoRequestLeavesTheScreenCoveredOrDeaf) {
    AllowError("no scene named");
    // In turn: the scene already shown, a transition that does not exist, a transition without any
    // overlay, and a locked transition to a scene that does not exist. After each one touches must
    // get through again.
    const std::function<void()> requests[] = {
        [&] { scenes->LoadScene("Page_A", kCurtain, true); },
        [&] { scenes->LoadScene("Page_A", "NoSuchTransition", true); },
        [&] { EXPECT_FALSE(scenes->TransitionWithoutLoad(SceneManager::Raw)); },
        [&] {
            // The lock is meant for a load that never happens, and must not keep the curtain
            // closed.
            scenes->LockNextTransition();
            scenes->LoadScene("No_Such_Scene", kCurtain, true);
        },
    };
    for (const auto& request : requests) {
        request();
        Settle();
        EXPECT_FALSE(AreTouchesBlocked());
    }
    scenes->LoadScene("Page_B", kCurtain, true);
    Play("until scene Page_B");
}

TEST_F(SceneManagerTest, AnOverlayThatReportsTwiceLoadsOnce) {
    EventProbe probe{EventBase::TransitionFullIn};
    scenes->LoadScene("Page_B", kCurtain, true);
    const auto overlay = FindComponent<ITransitionScene>();
    // Raised by hand in place of the overlay's own animation. The second report must not start the
    // load again.
    overlay->EndTransitionIn.Raise();
    overlay->EndTransitionIn.Raise();
    EXPECT_THAT(probe.Take(), ElementsAre("TransitionFullIn"));
}

using FreshSceneManagerTest = GameTest;

// This fixture has no SetUp, so the request reaches the manager before it has run a frame.
TEST_F(FreshSceneManagerTest, ServesARequestBeforeItsFirstFrame) {
    const auto scenes = SceneManager::Instance();
    EXPECT_FALSE(scenes->LoadScene("Page_B", SceneManager::Raw, true));
    Play("until scene Page_B");
    EXPECT_TRUE(scenes->LoadScene("Page_C", kCurtain, true));
    Play("until scene Page_C");
    EXPECT_EQ(scenes->GetPreviousSceneName(), "Page_B");
}

}  // namespace

}  // namespace ringlets
