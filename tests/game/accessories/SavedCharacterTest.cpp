/*
 * Checks that a styled character comes back unchanged from its file and that damaged accessory
 * entries do no harm to the rest. The first test changes hair, face, dress and accessories, saves,
 * restarts and compares the two looks. The second hands JSON straight to the loader and counts
 * what it writes back.
 */
#include "drive/Look.h"
#include "game/accessories/AttachableJSONLoader.h"
#include "game/accessories/DressingFixture.h"
#include "game/character/dress/DressCollector.h"
#include "game/character/face/FaceElements.h"
#include "game/character/save/CharacterSerializer.h"

namespace ringlets {

namespace {

using SavedCharacterTest = DressingFixture;

TEST_F(SavedCharacterTest, HairMakeUpDressAndAccessoriesComeBackAfterARestart) {
    Open(kCutSlot);
    Play("tap Scissors\nwait 0.3");
    Drag({-7, 8}, {-2, 5});
    head->ApplyColor(HairListType::ALL, Gradient{}, "BLU", {4, 7}, 3);
    // Four different values, so a channel that was swapped or lost on the way through the file
    // would show.
    FindComponent<LipElement>()->sRender->color = {0.5f, 0.25f, 0.75f, 0.8f};
    FindComponent<CheekElement>()->sRender->color.a = 0.5f;
    FindComponent<DirtyFaceElement>()->SetAfterBolt();
    SlideTo(kDressSlot);
    Drag({-5.9f, -5.6f}, {0, -5});
    const std::string dress = FindComponent<DressCollector>()->CurrentBundle;
    // An empty name would make the comparison after the restart pass without any dress.
    ASSERT_NE(dress, "");
    Wear("hair-bow", {3, 8.5f});
    Wear("gold-earring", {5, 1.2f});
    const auto hat = Wear("top-hat", kForehead);
    hat->Owner().SetLocalScale(Vec3{0.7f});
    hat->Owner().SetAngle(20);
    // Both looks are taken after the same wait of 4 seconds, so that movement still settling does
    // not count as a difference.
    Wait(4);
    const Json before = CharacterLook();
    ASSERT_TRUE(FindComponent<CharacterSerializer>()->SerializeCharacter("styled.json"));

    Restart();
    Open(kCutSlot, {"PERSONAGGIO_CHIRURGO", "styled.json"});
    Wait(4);
    EXPECT_EQ(FirstDifference(CharacterLook(), before), "");
    EXPECT_EQ(FindComponent<DressCollector>()->CurrentBundle, dress);
    EXPECT_EQ(FindComponent<LipElement>()->sRender->color, (Color{0.5f, 0.25f, 0.75f, 0.8f}));
    EXPECT_EQ(FindComponent<CheekElement>()->sRender->color.a, 0.5f);
    EXPECT_EQ(FindComponent<DirtyFaceElement>()->sRender2->color.a, 1);
    EXPECT_TRUE(IsWorn("hair-bow") && IsWorn("gold-earring") && IsWorn("top-hat"));
}

TEST_F(SavedCharacterTest, DamagedAccessoriesAreSkippedAndOneOverNothingIsKept) {
    Open(kCutSlot);
    // In turn: an unknown type, a path out of the folder, a number in place of an object, a
    // template that is no accessory, an x too large for a float, and an entry without a scale. The
    // crown lacks only qW and hangs over nothing, yet it is kept.
    FindComponent<AttachableJSONLoader>()->GetJSONData(*ParseJson(R"({"Attachables": [
        {"type": "no-such-hat", "qW": 1, "Scale": 1}, {"type": "../PERSONAGGIO_ORSO", "qW": 1, "Scale": 1}, 7,
        {"type": "Order", "qW": 1, "Scale": 1}, {"type": "medal", "x": 1e300, "qW": 1, "Scale": 1}, {"type": "tiara"},
        {"type": "crown", "x": -6.5, "y": 14, "Scale": 1}]})"));
    Wait(2);
    EXPECT_TRUE(IsWorn("crown"));
    Json saved;
    FindComponent<AttachableJSONLoader>()->SetJSONData(saved);
    EXPECT_EQ(saved["Attachables"].size(), 1);
}

}  // namespace

}  // namespace ringlets
