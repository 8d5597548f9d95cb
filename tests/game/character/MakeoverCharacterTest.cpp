/*
 * Plays the makeover scene as a user would and checks how the character responds to dresses,
 * idleness and razors. The constructor loads the real scene and points the inherited references at
 * its character, so Meet is not used here. Reactions are read as animation names from track 0.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/character/CharacterFixture.h"
#include "game/character/dress/ClothObject.h"
#include "game/character/dress/DressCollector.h"

namespace ringlets {

namespace {

/// The clown in the real makeover scene, played with a finger.
class MakeoverCharacterTest : public CharacterFixture {
protected:
    MakeoverCharacterTest() {
        ThePreferences().SetInt("Tutorial", 1);
        Load("Game_Scene");
        Wait(3);
        character = FindComponent<CharacterController>();
        skeleton = character->GetComponent<SkeletonAnimation>();
    }

    void Drag(Vec2 from, Vec2 to) {
        driver.Drag(Camera::Main()->WorldToScreenPoint({from, 0}),
                    Camera::Main()->WorldToScreenPoint({to, 0}), 0.5);
    }

    // Tests compare these addresses with those from Sprite::Load, which works because loading the
    // same path again gives the same sprite.
    const Sprite* Shown(std::string_view slot) const {
        return skeleton->Figure().ShownAttachment(skeleton->Figure().Data().SlotIndex(slot))->sprite.get();
    }
};

TEST_F(MakeoverCharacterTest, ADressIsWornOnlyWhenDroppedOnTheBodyAndEachBringsTheNext) {
    constexpr Vec2 kRail{-5.5f, -3}, kChest{0, -5}, kBesideTheHead{6, 4};
    const auto rail = CreateObject("Rail");
    rail->SetPosition2D(kRail);
    rail->AddComponent<DraggableGenerator>()->items = {LoadTemplate("Dresses/LionDress"),
                                                       LoadTemplate("Dresses/ClownDress")};
    const auto worn = character->GetComponent<DressCollector>();
    Wait(1);

    // Dropped beside the head, the dress is not worn. The next two drags from the same rail bring
    // ClownDress and then the lion's dress, so the rail refills itself each time.
    Drag(kRail, kBesideTheHead);
    Wait(2);
    EXPECT_EQ(worn->CurrentBundle, "");

    Drag(kRail, kChest);
    EXPECT_EQ(worn->CurrentBundle, "ClownDress");
    EXPECT_EQ(Playing(), "CorrectAccessory");
    Wait(4);

    Drag(kRail, kChest);
    EXPECT_EQ(Shown("body"), Sprite::Load("dresses/lion/body").get());
    EXPECT_EQ(Shown("cuff_left"), Sprite::Load("dresses/lion/arm").get());
    // Only the clown's own dress earned CorrectAccessory; the lion's is worn without a reaction.
    EXPECT_EQ(Playing(), "Idle");
    Wait(2);
    // A dress on the rail or on the body has a parent. One without would be left over from the
    // missed drop or from the change.
    for (const auto& dress : FindComponents<ClothObject>())
        EXPECT_TRUE(dress->Owner().Parent()) << "a loose dress is left";
}

TEST_F(MakeoverCharacterTest, LeftAloneHeFallsAsleepAndATapOnHisHairWakesHim) {
    Wait(125);
    EXPECT_EQ(Playing(), "SleepIdle");
    Play("tap 0.5,0.6\nwait 0.2");
    EXPECT_EQ(Playing(), "SleepWakeup");
    Wait(4);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(MakeoverCharacterTest, ShavingTheMoustacheThatHisPortraitLacksPleasesHim) {
    // Three slides along the menu bring the moustache razor within reach.
    for (int slot = 0; slot < 3; ++slot) Play("drag 0.8,0.08 0.3,0.08 0.2\nwait 1");
    Play("tap MustacheRazor\nwait 1");
    // The number of strokes needed is not fixed, so shaving goes on until an animation other than
    // Idle starts, for eight strokes at most.
    for (int stroke = 0; stroke < 8 && Playing() == "Idle"; ++stroke) {
        Play("drag 0.38,0.46 0.45,0.45 0.5");
        Wait(2.6);
    }
    EXPECT_THAT(character->model->AnimSatisfied, testing::Contains(Playing()));
}

TEST_F(MakeoverCharacterTest, TheRazorDisappointsHim) {
    Play("tap Razor\nwait 1");
    for (int stroke = 0; stroke < 8 && Playing() == "Idle"; ++stroke) {
        Drag({-7, 8}, {-6, 7});
        Wait(2.1);
    }
    // The reaction is one of several, so any name from the model's list will do.
    EXPECT_THAT(character->model->AnimDisappointed, testing::Contains(Playing()));
    Wait(4);
    EXPECT_EQ(Playing(), "Idle");
}

}  // namespace

}  // namespace ringlets
