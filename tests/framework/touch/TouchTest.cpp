/*
 * Simulates fingers and the mouse and checks how touches reach receivers, and what swipes, holds,
 * pinches and two-finger transforms come of them. Receivers register with the InputManager under a
 * priority and write down the phases they hear, so a string such as "bmme" is the whole story of a
 * finger. The gesture tests at the end skip the InputManager and hand touches straight to a
 * TouchTransform. Most other tests depend on the frames stepped between inputs, since phases are
 * delivered as frames pass.
 */
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "framework/touch/InputManager.h"
#include "framework/touch/SwipeManager.h"
#include "framework/touch/SwipeObject2D.h"
#include "framework/touch/SwipePinchHandler.h"
#include "framework/touch/TouchTransform.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

/// Writes a letter for each phase that it hears.
class Receiver final : public Object, public ITouchable {
public:
    // Registers itself, so declaring a Receiver is enough to make it listen.
    Receiver(int priority, bool swallows, bool accepts = true) : accepts{accepts} {
        InputManager::Instance()->RegisterObject(this, priority, swallows);
    }

    bool TouchBegan(const MyTouch&) override {
        phases += 'b';
        // A false answer refuses the finger, and the receiver then hears none of its later phases.
        return accepts;
    }
    void TouchMoved(const MyTouch&) override { phases += 'm'; }
    void TouchEnded(const MyTouch&) override { phases += 'e'; }
    void TouchCanceled(const MyTouch&) override { phases += 'c'; }

    std::string phases;
    bool accepts;
};

class Swiped final : public SwipeObject2D {
public:
    void NotifySwipe(SwipeDirections direction) override { swipes.push_back(direction); }
    std::vector<SwipeDirections> swipes;
};

class TouchTest : public GameTest {
protected:
    void SetUp() override { Load("Page_A"); }

    // Lets one frame pass before the finger lands, then runs the given number of frames with the
    // finger resting.
    void Press(int frames) {
        Step();
        TheInput().FingerDown(0, {100, 100});
        Step(frames);
    }

    /// A finger at a point of the world.
    static MyTouch At(int finger, Vec2 point) { return {finger, point * 100.0f + Vec2{360, 640}}; }
};

TEST_F(TouchTest, AFingerGoesDownThePrioritiesUntilItIsSwallowed) {
    // The finger is offered from priority 10 down to 3. The watcher takes it without swallowing
    // it, the refuser declines it, and the swallower keeps it from the one below.
    Receiver below{3, true}, swallower{5, true}, refuser{7, true, false}, watcher{10, false};
    Press(3);
    TheInput().FingerUp(0);
    Step(2);
    // Three frames of pressing give one begin and two moves, and lifting gives the end.
    EXPECT_EQ(watcher.phases, "bmme");
    EXPECT_EQ(refuser.phases, "b");
    EXPECT_EQ(swallower.phases, "bmme");
    EXPECT_EQ(below.phases, "");
    EXPECT_EQ(InputManager::Instance()->GetNumberOfTouches(), 0);
}

TEST_F(TouchTest, AFingerThatLiftedDuringALockIsCancelled) {
    Receiver holder{0, false};
    Press(1);
    InputManager::Instance()->LockInputTouch();
    // The finger lifts while input is locked, so its end is missed. After the unlock the holder
    // must still be told that the finger is gone, or it would wait for it forever.
    TheInput().FingerUp(0);
    Step(3);
    InputManager::Instance()->UnlockInputTouch();
    Step(2);
    EXPECT_EQ(holder.phases, "bc");
}

TEST_F(TouchTest, TheLastFingerVanishingIsHeardAsACancel) {
    Receiver holder{0, false};
    Press(1);
    // The finger disappears without an up phase and leaves no touch at all, yet its cancel must
    // still be sent.
    TheInput().FingerVanish(0);
    Step(2);
    EXPECT_EQ(holder.phases, "bc");
    EXPECT_EQ(InputManager::Instance()->GetNumberOfTouches(), 0);
}

TEST_F(TouchTest, AResetDropsTheScenesReceiversEvenThoseJustLeaving) {
    InputManager& input = *InputManager::Instance();
    const auto swipes = SwipeManager::Instance();
    Receiver joined{0, false};
    // This step separates the two cases: one receiver has been registered for a frame, while the
    // other joins and leaves in the same frame as the reset. The SwipeManager must survive the
    // reset.
    Step();
    Receiver fleeting{0, false};
    input.UnRegisterObject(fleeting);
    input.Reset();
    Step();
    EXPECT_FALSE(input.Holds(joined));
    EXPECT_FALSE(input.Holds(fleeting));
    EXPECT_TRUE(input.Holds(swipes));
}

TEST_F(TouchTest, OnlyAQuickLongStrokeFromTheObjectIsASwipe) {
    const auto object = CreateObject("Swiped");
    object->AddComponent<BoxCollider2D>();
    const auto swiped = object->AddComponent<Swiped>();
    // The first drag is a swipe up. The next three are too slow, too short and started off the
    // object, so they report nothing. The fifth covers about 216 by 218 pixels on a 720 by 1280
    // screen, too diagonal for a direction, and reports SwipeNone. The last goes left.
    Play(R"(wait 0.1
        drag 0.5,0.5 0.5,0.7 0.1
        drag 0.5,0.5 0.5,0.7 0.3
        drag 0.5,0.5 0.5,0.53 0.1
        drag 0.1,0.5 0.9,0.5 0.1
        drag 0.5,0.5 0.8,0.67 0.1
        drag 0.5,0.5 0.2,0.5 0.1)");
    using enum SwipeDirections;
    EXPECT_THAT(swiped->swipes, ElementsAre(SwipeUp, SwipeNone, SwipeLeft));
}

TEST_F(TouchTest, OneFlickIsOneSwipeAndALongTouchAHold) {
    SwipeManager& swipes = *SwipeManager::Instance();
    std::string heard;
    swipes.OnSwipe.Connect(swipes, [&](SwipeDirections direction) { heard += EnumName(direction); });
    swipes.OnHoldingStart.Connect(swipes, [&] { heard += "["; });
    swipes.OnHoldingEnd.Connect(swipes, [&] { heard += "]"; });
    // The flick must not open a hold, and the resting finger must not add a swipe.
    Play("wait 0.1\ndrag 0.5,0.2 0.5,0.8 0.15\nhold 0.5,0.5 0.5");
    EXPECT_EQ(heard, "SwipeUp[]");
}

TEST_F(TouchTest, AShortTapStillBeginsAndASecondFingerPinches) {
    const auto handler = CreateObject("Gestures")->AddComponent<SwipePinchHandler>();
    std::string heard;
    float spread = 0;
    auto& events = SwipePinchHandler::Events();
    events.OnTouchBegan.Connect(handler, [&](const MyTouch&) { heard += 'b'; });
    events.OnTouchEnded.Connect(handler, [&](const MyTouch&) { heard += 'e'; });
    events.OnPinch.Connect(handler, [&](float previous, float current) { spread += current - previous; });

    Press(2);
    // The begin is held back for the first frames. A tap that ends sooner still delivers it, just
    // before its end.
    EXPECT_EQ(heard, "");
    TheInput().FingerUp(0);
    Step();
    EXPECT_EQ(heard, "be");

    // The fingers start a quarter of the 720 pixel width apart and finish half of it apart, so the
    // spread grows from 180 to 360 pixels and the reported steps add up to 180.
    Play("down 0 0.25,0.5\ndown 1 0.5,0.5\nmove 1 0.75,0.5 0.2");
    EXPECT_NEAR(spread, 180, 1);
}

TEST_F(TouchTest, TheMouseCountsAsAFingerOnlyBeforeTouchesAreRead) {
    const auto fingersAfterAClick = [] {
        TheInput().KeyDown(KeyCode::MouseLeft);
        TheInput().BeginFrame();
        InputManager::Instance()->HandleMouseInput();
        return InputManager::Instance()->GetNumberOfTouches();
    };
    EXPECT_EQ(fingersAfterAClick(), 0);
    // SetUp has loaded a scene before the first click, which counts for nothing. Right after the
    // restart the same click counts as a finger.
    Restart();
    EXPECT_EQ(fingersAfterAClick(), 1);
}

TEST_F(TouchTest, ASpreadScalesFromItsStartEveryTime) {
    const auto gesture = CreateObject("Brooch")->AddComponent<TouchTransform>();
    // The second round would give a wrong scale if the start distance of the first were kept.
    for (int round = 0; round < 2; ++round) {
        gesture->Began(At(0, {0, 0}));
        gesture->Began(At(1, {2, 0}));
        // Growing from 2 to 2.5 units is still too little to scale. At 3.5 the scale is 3.5 / 2 =
        // 1.75, measured from the start and not from the threshold.
        EXPECT_EQ(gesture->Moved(At(1, {2.5f, 0})).deltaScl, 1);
        EXPECT_NEAR(gesture->Moved(At(1, {3.5f, 0})).deltaScl, 1.75f, 1e-4f);
        gesture->Ended(At(0, {}));
        gesture->Ended(At(1, {}));
    }
}

TEST_F(TouchTest, OnlyACounterClockwiseTwistPassesTheThreshold) {
    for (const float degrees : {40.0f, -40.0f}) {
        const auto gesture = CreateObject("Brooch")->AddComponent<TouchTransform>();
        gesture->Began(At(0, {0, 0}));
        gesture->Began(At(1, {2, 0}));
        // A turn of 40 degrees is reported in full, and one of -40 degrees as 0.
        EXPECT_NEAR(gesture->Moved(At(1, Rotated({2, 0}, degrees))).deltaRot, std::max(degrees, 0.0f), 0.01f);
    }
}

TEST_F(TouchTest, AScaleTakenBackLeavesTheFirstFingerOnItsPointAsItTurns) {
    const auto gesture = CreateObject("Brooch")->AddComponent<TouchTransform>();
    SceneObject& brooch = gesture->Owner();
    brooch.SetPosition({0, 1, 0});
    gesture->Began(At(0, {-1, 0}));
    gesture->Began(At(1, {1, 0}));
    const Vec3 finger{Vec2{Camera::Main()->ScreenToWorldPoint({At(0, {-1, 0}).position, 0})}, 0};
    const Vec3 contact = brooch.InverseTransformPoint(finger);
    // Seen from the first finger, the second turns to about 27 and then 56 degrees while the
    // distance grows from 2 to about 3.6. KeepScale discards the growth and leaves the turn. The
    // brooch lies off the finger, so it must also move to keep the same local point under it.
    for (const Vec2 place : {Vec2{1, 1}, Vec2{1, 3}}) {
        gesture->Moved(At(1, place));
        EXPECT_EQ(gesture->KeepScale().deltaScl, 1);
        gesture->ManualUpdateTransform();
    }
    EXPECT_GT(brooch.Angle(), 30);
    EXPECT_EQ(brooch.LocalScale().x, 1);
    EXPECT_LT(glm::distance(brooch.InverseTransformPoint(finger), contact), 1e-3f);
}

TEST_F(TouchTest, FingersThatStartOnOnePointDoNotScale) {
    const auto gesture = CreateObject("Brooch")->AddComponent<TouchTransform>();
    gesture->Began(At(0, {0, 0}));
    gesture->Began(At(1, {0, 0}));
    // The start distance is zero, so no ratio can be formed and the scale stays at 1.
    EXPECT_EQ(gesture->Moved(At(1, {2, 0})).deltaScl, 1);
}

}  // namespace

}  // namespace ringlets
