/*
 * Plays gestures on the scene where a character is chosen. Chosen reads the file name from the
 * shared character data, which stays empty until a figure is picked, and Wall gives the bounds of
 * the scrolling wall in world units. The tests check the figures on offer, what counts as a tap,
 * how the wall scrolls, and that the back button does not choose.
 */
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/character/Portraits.h"
#include "game/common/Constants.h"
#include "game/scenes/choice/PrefabSelection.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class ChoiceSceneTest : public GameTest {
protected:
    void SetUp() override {
        Load("Main_Scene");
        Wait(0.2);
    }

    static std::string Chosen() { return CharacterDataHandler::Instance()->GetFilename(); }
    static Bounds Wall() { return FindObject("Wall")->GetComponent<BoxCollider2D>()->WorldBounds(); }
};

TEST_F(ChoiceSceneTest, OffersTheWholeCast) {
    std::vector<std::string> offered, cast;
    for (const auto& figure : FindComponents<PrefabSelection>())
        offered.push_back(figure->GetCharacterData().PrefabName);
    for (const auto& member : Constants::kCast) {
        cast.emplace_back(member.prefab);
        EXPECT_TRUE(EverydayPortrait(member.prefab) && CircusPortrait(member.prefab)) << member.prefab;
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(cast));
}

TEST_F(ChoiceSceneTest, OnlyATapChoosesAndOnlyTheFirst) {
    // Neither a drag nor a press that is moved and cancelled may choose, and the next line adds a
    // cancel without any movement.
    Play("drag Lion 0.3,0.5 0.3\nwait 2\ndown 0 Rabbit\nmove 0 0.7,0.8 0.3\ncancel 0\nwait 2");
    Play("down 0 Rabbit\ncancel 0");
    EXPECT_EQ(Chosen(), "");
    // Both figures are pressed before either finger lifts; the Rabbit is released first, and the
    // later release must not replace it.
    Play("down 0 Rabbit\ndown 1 Lion\nup 0\nup 1");
    EXPECT_EQ(Chosen(), "PERSONAGGIO_CONIGLIO_base.json");
}

TEST_F(ChoiceSceneTest, TheWallCoastsAndAlwaysCoversTheScreen) {
    // The orthographic size is half the height of the view, so the screen reaches from -edge to
    // edge.
    const float edge = Camera::Main()->orthographicSize;
    EXPECT_NEAR(Wall().max.y, edge, 0.001f);
    Play("drag 0.5,0.2 0.5,0.5 0.2");
    const float released = Wall().max.y;
    Wait(2);
    EXPECT_GT(Wall().max.y, released + 0.3f);

    // This drag is longer than the wall can follow, so its lower edge must stop at the bottom of
    // the screen.
    Play("drag 0.5,0.05 0.5,0.95 0.2\nwait 2");
    EXPECT_NEAR(Wall().min.y, -edge, 0.001f);
    Play("drag 0.5,0.95 0.5,0.15 0.2\nwait 2");
    EXPECT_LE(Wall().min.y, -edge);
    EXPECT_GE(Wall().max.y, edge);
}

TEST_F(ChoiceSceneTest, TheBackButtonDoesNotChooseTheFigureUnderIt) {
    Play("drag 0.5,0.3 0.5,0.6 0.3\nwait 2\ntap Back\nuntil scene Cover_Scene");
    EXPECT_EQ(Chosen(), "");
}

}  // namespace

}  // namespace ringlets
