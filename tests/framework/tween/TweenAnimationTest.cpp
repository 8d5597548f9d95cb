/*
 * Plays tween assets on a bare object and checks its position, angle and scale at chosen moments,
 * along with how often the completion callback runs. Forward, backward, instant and looped play
 * are covered. The assets are shared, so a change to Loops carries over to later calls.
 */
#include "framework/tween/TweenAnimation.h"

#include "support/GameTest.h"

namespace ringlets {

namespace {

class TweenAnimationTest : public GameTest {
protected:
    // The part is added to the asset name, so "#late" loads "test/Hop#late".
    static TweenAnimation& Animation(std::string_view part = "") {
        return *LoadAsset<TweenAnimation>(Concat("test/Hop", part));
    }

    Ref<SceneObject> target = CreateObject("Target");
    int completions = 0;
    const TweenAnimation::Action count = [this] { ++completions; };
};

TEST_F(TweenAnimationTest, ChannelsRunTogetherAndTheLongestCompletes) {
    EXPECT_EQ(Animation().Play(target, count).size(), 3u);
    Wait(0.25);
    EXPECT_NEAR(target->LocalPosition().y, 1, 0.1);
    EXPECT_NEAR(target->LocalAngle(), 90, 7);
    Wait(0.5);
    EXPECT_NEAR(target->LocalScale().x, 2, 0.1) << "halfway to the punch's top";
    Wait(0.5);
    // The shorter channels are over by now, but the callback waits for the longest one.
    EXPECT_EQ(completions, 0);
    Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->LocalScale().x, 1);
}

TEST_F(TweenAnimationTest, BackwardsItRunsFromTheEnd) {
    Animation().PlayBackwards(target);
    // The end value is applied at once, before any time passes.
    EXPECT_EQ(target->LocalScale().x, 3);
    Wait(0.25);
    EXPECT_NEAR(target->LocalPosition().y, 3, 0.1);
    EXPECT_NEAR(target->LocalAngle(), 270, 7);
    Wait(2);
    EXPECT_EQ(target->LocalPosition().y, 0);
    EXPECT_EQ(target->LocalScale().x, 3);
}

TEST_F(TweenAnimationTest, InstantChannelsDoNotSwallowTheCompletion) {
    Animation("#instant").Play(target, count);
    // Nothing is left to wait for, so the callback runs inside Play itself.
    EXPECT_EQ(completions, 1);
    Animation("#late").Play(target, count);
    EXPECT_EQ(target->LocalPosition().x, 2);
    Wait(0.6);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, LoopsCompleteAfterTheLastAndEndlessOnesNever) {
    Animation().PlayLoop(target, count);
    Wait(4.4);
    EXPECT_EQ(completions, 0);
    Animation().Loops = kLoopForever;
    const auto endless = Animation().PlayLoop(target, count);
    Wait(10);
    // Both loops were given the callback. The single call comes from the finite one, since the
    // endless one is still active.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(endless[0].IsActive());
    Animation().Loops = 0;
    EXPECT_TRUE(Animation().PlayLoop(target).empty());
}

}  // namespace

}  // namespace ringlets
