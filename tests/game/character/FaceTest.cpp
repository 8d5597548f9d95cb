/*
 * Tests make-up, dirt and washing on a character's face. Effects are caused through the face's
 * components or by events, and Shown reads the colour that reaches the rig, so the whole path from
 * cause to picture is covered.
 */
#include "game/accessories/BubbleObject.h"
#include "game/character/CharacterFixture.h"
#include "game/character/face/FaceBehaviour.h"

namespace ringlets {

namespace {

class FaceTest : public CharacterFixture {
protected:
    FaceTest() { Meet(); }

    Color Shown(std::string_view slot) {
        // The rig takes over a component's colour during a later frame, so reading at once could
        // give the old one.
        Step(2);
        return skeleton->Figure().ShownColor(skeleton->Figure().Data().SlotIndex(slot));
    }
};

TEST_F(FaceTest, LipstickBuildsUpWithinReachAndShowsOnTheRig) {
    const auto lips = FindComponent<LipElement>();
    const Vec2 mouth = lips->Owner().Position2D();
    // Two units to the side is out of reach and leaves no colour. The two strokes that follow add
    // up to an alpha of 0.4, and the later colour replaces the earlier one.
    lips->AddAlpha(1, mouth.x + 2, mouth.y, kWhite);
    EXPECT_EQ(Shown("lips").a, 0);
    lips->AddAlpha(1, mouth.x, mouth.y, {0, 0, 1});
    lips->AddAlpha(1, mouth.x, mouth.y, {1, 0, 0});
    EXPECT_EQ(Shown("lips"), (Color{1, 0, 0, 0.4f}));
}

TEST_F(FaceTest, DirtAndSootComeAtOnceAndAreRubbedOffTogether) {
    Post(EventGame::evMakeHairDirty);
    EXPECT_EQ(Shown("soot").a, 0);
    Post(EventGame::evLightningBoltOn);
    EXPECT_EQ(Shown("dirt").a, 1);
    EXPECT_EQ(Shown("soot").a, 1);
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(FindComponent<DirtyFaceElement>()->CheckAndRemove(2, 0, 2));
    EXPECT_NEAR(Shown("dirt").a, 0, 0.051);
    EXPECT_NEAR(Shown("soot").a, 0, 0.051);
}

TEST_F(FaceTest, ADirtyFaceCanBeWashedFromTheFifteenthBubble) {
    const auto face = FindComponent<FaceBehaviour>();
    const auto foam = CreateObject("Foam");
    foam->SetActive(false);
    const auto bubble = foam->AddComponent<BubbleObject>();
    Post(EventGame::evMakeHairDirty);
    // Removing a bubble that was never counted must not take the count to -1, or fifteen bubbles
    // would only reach 14. The character passed next is no bubble and must not count either.
    face->RemoveOldAttachable(bubble);
    face->EvaluateNewAttachable(character);
    for (int i = 0; i < 14; ++i) face->EvaluateNewAttachable(bubble);
    EXPECT_FALSE(face->GetCleanFlag());
    face->EvaluateNewAttachable(bubble);
    EXPECT_TRUE(face->GetCleanFlag());
    // Back to fourteen bubbles, so the shower's start finds too few and the face no longer counts
    // as ready.
    face->RemoveOldAttachable(bubble);
    Post(EventGame::evShowerBegan);
    EXPECT_FALSE(face->GetCleanFlag());
}

}  // namespace

}  // namespace ringlets
