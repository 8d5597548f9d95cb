/*
 * Tests skeleton animation through the scene objects that stand for bones and through the
 * attachment shown in a slot. A test starts animations on tracks, lets frames pass and compares
 * places, names or the order of signals. Expected places come from the rig in the AnimationTest
 * scene, so they change with it.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataFolders.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class SkeletonTest : public GameTest {
protected:
    SkeletonTest() {
        Load("AnimationTest");
        arm = FindComponent<SkeletonAnimation>();
    }

    static void ExpectAt(const char* name, Vec2 place) {
        EXPECT_LT(Distance2D(FindObject(name)->Position2D(), place), 0.01f) << name;
    }
    std::string Held() const { return arm->Figure().ShownAttachment(0)->sprite->name; }

    Ref<SkeletonAnimation> arm;
};

TEST_F(SkeletonTest, EveryRigLoads) {
    for (const std::string& path : TheData().List("rigs", ".json")) EXPECT_NO_THROW(LoadRig(path)) << path;
}

TEST_F(SkeletonTest, AFinishedAnimationHoldsItsPoseAndLaterTracksAddToIt) {
    arm->Play("Raise");
    Wait(2);
    ExpectAt("hand", {1, 2});
    EXPECT_NEAR(FindObject("hand")->Angle(), 90, 0.01);
    arm->State().SetAnimation(1, "Hop", false);
    Step();
    // Track 0 still holds the end of Raise at (1, 2), and Hop on track 1 adds 3 to y, which gives
    // 5.
    ExpectAt("hand", {1, 5});
}

TEST_F(SkeletonTest, ReportsStartsEventsAndEveryLoopInOrder) {
    std::string heard;
    arm->State().Started.Connect(arm, [&](const TrackEntry& entry) { heard += entry.Name() + " "; });
    arm->State().EventFired.Connect(arm,
                                    [&](const TrackEntry&, const std::string& name) { heard += name + " "; });
    arm->State().Completed.Connect(arm, [&](const TrackEntry&) { heard += ". "; });
    arm->Play("Raise");
    arm->QueueLoop("Rest");
    Wait(2.15);
    // Raise starts, fires its two events and completes before Rest starts. In the time left Rest
    // gets through two loops, and a dot follows the tick of each.
    EXPECT_EQ(heard, "Raise lift top . Rest tick . tick . ");
}

TEST_F(SkeletonTest, CrossFadesFromAReplacedEntryWhichNeverCompletes) {
    // The pointer is kept so that the entry can still be asked about after another has taken its
    // place.
    const TrackEntryPtr replaced = arm->State().SetAnimation(0, "Hop", false);
    Step();
    arm->State().SetAnimation(0, "Rest", true)->mixDuration = 1;
    Step(30);
    // Thirty frames are half of the one-second fade, so y lies midway between 3 from Hop and 0
    // from Rest: 1.5.
    ExpectAt("hand", {3, 1.5f});
    Wait(1);
    ExpectAt("hand", {3, 0});
    EXPECT_FALSE(replaced->IsComplete());
}

TEST_F(SkeletonTest, SlotsFallBackFromKeysToWhatWasSetAndFromTheSkinToTheDefault) {
    arm->Figure().SetSkin("wet");
    EXPECT_EQ(Held(), "drop");
    arm->Play("Raise");
    Wait(0.6);
    EXPECT_EQ(Held(), "heart");
    arm->Loop("Rest");
    Step();
    // Rest does not key this slot, so the heart keyed by Raise gives way to the skin's drop.
    EXPECT_EQ(Held(), "drop");
    arm->Figure().SetAttachment("held", "heart");
    Step();
    EXPECT_EQ(Held(), "heart");
}

TEST_F(SkeletonTest, AnObjectSteersTheGaze) {
    FindObject("Target")->SetPosition2D({2, -1});
    Step();
    // The eye goes half as far as the target in both directions: (2, -1) gives (1, -0.5).
    ExpectAt("eye", {1, -0.5f});
}

}  // namespace

}  // namespace ringlets
