/*
 * Tests easing curves as plain functions, and tweens by moving one box and reading its place after
 * known times. Moves are linear, so the expected place follows from the elapsed time by simple
 * proportion. `calls` counts completions, which shows whether an end was reported, and how often.
 */
#include "engine/animation/Tweens.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

// At 4 units a second a frame of 1/60 second covers about 0.07 units, so this leaves room for
// nearly three frames.
constexpr float kAboutAFrame = 0.2f;  // units, at the speeds used here

class TweenTest : public GameTest {
protected:
    Tween MoveTo(float x, float seconds) { return TweenLocalMoveX(*box, x, seconds).SetEase(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = CreateObject("Box");
    int calls = 0;
};

TEST(EasingTest, FollowsTheClassicCurves) {
    // The ends are not forced to 0 and 1: InExpo at 0 gives 2 to the power of -10, and OutElastic
    // at 1 is a little above 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Flash, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InExpo, 0, 0.0009765625f},
        {Ease::OutElastic, 1, 1.000488f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 1, 1}};
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Easing::Get(ease, t), expected, 1e-5) << static_cast<int>(ease);
}

TEST_F(TweenTest, ASequenceRunsItsPartsFromWhereTheLastEndedWithDelaysAsGaps) {
    // The box reaches 4 after one second, rests there until two and is back at 0 after three. The
    // checks at 1.5, 2.5 and 3.5 seconds fall in the gap, midway back and after the end.
    Tween::Sequence().Append(MoveTo(4, 1)).Append(MoveTo(0, 1).SetDelay(1)).OnComplete([&] { ++calls; });
    Wait(1.5);
    EXPECT_EQ(X(), 4);
    Wait(1);
    EXPECT_NEAR(X(), 2, kAboutAFrame);
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
    // At 1.25 seconds the second loop is a quarter done, which is one unit: from 0 up to 1, from 4
    // back to 3, or from 4 on to 5.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, during, atEnd] : cases) {
        for (const bool isSequence : {false, true}) {
            box->SetLocalPosition(Vec3{0});
            (isSequence ? Tween::Sequence().Append(MoveTo(4, 1)) : MoveTo(4, 1)).SetLoops(2, type);
            Wait(1.25);
            EXPECT_NEAR(X(), during, kAboutAFrame);
            Wait(1);
            EXPECT_EQ(X(), atEnd);
        }
    }
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    MoveTo(4, 1).OnComplete([&] { ++calls; });
    KillTweens(box);
    Wait(2);
    EXPECT_EQ(X(), 0);
    Tween::Sequence().Append(MoveTo(4, 1)).OnComplete([&] { calls += 10; });
    KillTweens(box, true);
    EXPECT_EQ(X(), 4);
    Wait(2);
    // The first tween would have added 1, so exactly 10 means that it stayed silent and that the
    // second reported once.
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget) {
    const Tween tween = MoveTo(4, 1).OnComplete([&] { ++calls; });
    Step();
    Destroy(box);
    Wait(2);
    // The handle outlives the box, and even a kill that asks for completion must not call back
    // now.
    tween.Kill(true);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
    TheClock().timeScale = 0;
    MoveTo(4, 1);
    TweenLocalRotate(*box, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetRealTime();
    Step(45);
    EXPECT_EQ(X(), 0);
    // 45 frames are three quarters of the one-second turn, hence 270 of 360 degrees, while the
    // move on game time has not begun.
    EXPECT_NEAR(box->LocalAngle(), 270, 0.1);
}

}  // namespace

}  // namespace ringlets
