/*
 * Plays finger gestures over the loaded makeover scene and measures how far the hair tips move.
 * Tips takes a snapshot relative to each strand's root, and FarthestMoveSince compares a later
 * snapshot with it strand by strand. The test first holds a finger still, then combs at random,
 * and finally demands that the hair rest.
 */
#include "engine/platform/Preferences.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

/// The hair of the makeover scene, under a real finger.
class HairFeelTest : public GameTest {
protected:
    void SetUp() override {
        ThePreferences().SetInt("Tutorial", 1);
        Load("Game_Scene");
        Wait(2.5);
        head = FindComponent<HairHead>();
    }

    /// Each from its root.
    std::vector<Vec2> Tips() const {
        std::vector<Vec2> tips;
        for (const auto& strand : head->GetAllHairObjects()) {
            // Subtracting the root keeps movement of the whole head out of the measurement.
            tips.emplace_back(strand->GetControlPoints().back() - strand->Owner().Position());
        }
        return tips;
    }

    float FarthestMoveSince(const std::vector<Vec2>& before) const {
        const std::vector<Vec2> now = Tips();
        float farthest = 0;
        // Strands are paired by index, so their number and order must stay the same between
        // snapshots.
        for (std::size_t i = 0; i < now.size(); ++i)
            farthest = std::max(farthest, glm::distance(before[i], now[i]));
        return farthest;
    }

    Ref<HairHead> head;
};

TEST_F(HairFeelTest, HairRestsUnderAStillFingerAndAfterWildStrokes) {
    const auto styled = Tips();
    Play("down 0 0.5,0.75\nwait 1");
    EXPECT_LT(FarthestMoveSince(styled), 0.15f) << "waking the physics must not spoil the style";

    const float length = head->GetAverageHairLength();
    for (int stroke = 0; stroke < 60; ++stroke) {
        Play(Concat("move 0 ", RandomRange(0.05f, 0.95f), ',', RandomRange(0.4f, 0.88f), ' ',
                    RandomRange(0.02f, 0.2f)));
    }
    Play("wait 0.3");
    const auto combed = Tips();
    EXPECT_GT(FarthestMoveSince(styled), 3);
    // Strokes may bend the hair but must not stretch or shorten it on average.
    EXPECT_NEAR(head->GetAverageHairLength(), length, 0.3);
    for (int frame = 0; frame < 240; ++frame) {
        // The first 60 frames run with the finger still down and the other 180 after its release.
        if (frame == 60) Play("up 0");
        Step();
        // Comparing with the one snapshot, not with the previous frame, also catches a slow drift
        // that adds up.
        ASSERT_LT(FarthestMoveSince(combed), 0.03f) << "frame " << frame;
    }
}

}  // namespace

}  // namespace ringlets
