/*
 * Tests the animator on the AnimationTest scene: a test sets a parameter, lets frames pass and
 * reads the state and the objects that the clips change. The last test needs no playing and binds
 * clips built in code to the animator's object.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        Load("AnimationTest");
        animator = FindComponent<Animator>();
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipThatKeysFieldsAndCallsMethods) {
    animator->SetTrigger("show");
    EXPECT_EQ(animator->StateLength(), 3) << "a trigger waits for the next update";
    Step(30);
    const auto card = FindObject("Card")->GetComponent<SpriteRenderer>();
    EXPECT_LT(glm::distance(card->Owner().LocalPosition(), Vec3{3, 2, -3}), 0.01f);
    EXPECT_NEAR(card->color.a, 0.5f, 0.01);
    EXPECT_EQ(card->sprite->name, "star");

    Wait(1);
    EXPECT_EQ(card->sprite->name, "heart");
    EXPECT_EQ(FindComponent<ParticleSystem>()->ParticleCount(), 7);
    EXPECT_EQ(animator->StateName(), "Rest");
}

TEST_F(AnimatorTest, ABoolEntersItsStateOnceAndLeavesItWhenCleared) {
    animator->SetBool("Open", true);
    // Clearing the triggers must leave the bool alone, or the state would not be entered and y
    // would not reach 6.
    animator->ResetAllTriggers();
    Wait(2);
    EXPECT_EQ(animator->Owner().LocalPosition().y, 6);
    animator->SetBool("Open", false);
    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
}

TEST_F(AnimatorTest, AClipThatNamesWhatIsNotThereIsRefused) {
    // The last target is a field that does exist, as the first test reads it, but the keys given
    // here are numbers.
    for (const char* target : {"Nobody:x", "Card:width", "Card:Camera.depth", "Card:SpriteRenderer.colour",
                               "Card:SpriteRenderer.sprite"}) {
        Json json;
        json["keys"][target] = Json::parse("[[0, 1]]");
        const Clip clip = Clip::Read(json);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_THROW((BoundClip{clip, animator->Owner()}), Error) << target;
    }
}

}  // namespace

}  // namespace ringlets
