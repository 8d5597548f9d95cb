/*
 * Tests the character's mood machine by posting events and listing the animations that follow.
 * Watch turns a stretch of time into a string of names, which lets one comparison check both the
 * order and the absence of anything else. Other tests follow the gaze target, the sounds and the
 * animation names in the templates.
 */
#include "engine/assets/DataFolders.h"
#include "engine/render/Camera.h"
#include "game/character/CharacterFixture.h"

namespace ringlets {

namespace {

class MoodTest : public CharacterFixture {
protected:
    MoodTest() { Meet(); }

    /// The animations that start on track 0 during the next seconds, each followed by a space.
    std::string Watch(double seconds) {
        // Begins with what is playing now, so the expected strings start with the state at the
        // call. A name is added only when it changes; an animation that starts over is not listed
        // twice.
        std::string seen = Playing() + " ";
        for (double time = 0; time < seconds; time += Driver::kFrameTime) {
            Step();
            if (!seen.ends_with(Playing() + " ")) seen += Playing() + " ";
        }
        return seen;
    }

    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreenPoint({world, 0}); }
    static Vec2 Glance() { return FindObject("GazeTarget")->LocalPosition(); }
};

TEST_F(MoodTest, EveryModelNamesOnlyAnimationsOfItsRig) {
    for (const std::string& path : TheData().List("templates", ".json")) {
        if (!path.starts_with("PERSONAGGIO_") || Contains(path, "/")) continue;
        const auto controller = LoadTemplate(path)->GetComponentInChildren<CharacterController>(Search::All);
        // A template without a controller has no moods to check.
        if (!controller) continue;
        const Rig& rig = controller->GetComponent<SkeletonAnimation>()->Figure().Data();
        const CharacterModel& m = *controller->model;
        for (const auto& names : {m.AnimSpecific,
                                  m.AnimCasual,
                                  m.AnimSatisfied,
                                  m.AnimDisappointed,
                                  m.PhotoScenePoses,
                                  m.PhotoScenePosesIdle,
                                  {m.PhonReaction, m.GlitterReaction, m.ToLipStick, m.LipStickIdle, m.Cough,
                                   m.CorrectAccessory}}) {
            // Asking the rig for an unknown name throws, so a misspelt one is reported with its
            // template.
            for (const std::string& name : names) EXPECT_NO_THROW(rig.Animation(name)) << path << " " << name;
        }
        EXPECT_TRUE(LoadTemplate("ClothAssetBundle/" + m.targetDressName)) << path;
    }
}

TEST_F(MoodTest, LeftAloneHeSleepsAndATouchWakesHim) {
    // Twice 119 seconds pass without sleep because the touch between them restarts the count.
    // Sleep then comes within the next 8 seconds, at about two minutes.
    Wait(119);
    Post(EventGame::evInteraction);
    Wait(119);
    EXPECT_EQ(Watch(8), "Idle Sleep SleepIdle ");
    driver.Down(0, OnScreen({7, 2}));
    Step(20);
    // Closed eyes do not follow the finger. It stays down, and the gaze turns to it only after he
    // has woken.
    EXPECT_EQ(Glance(), Vec2{0});
    Post(EventGame::evInteraction);
    EXPECT_EQ(Watch(6), "SleepWakeup Idle ");
    EXPECT_GT(Glance().x, 1);
}

TEST_F(MoodTest, TheCannonEndsOnlyAfterItsSecondAnimation) {
    Post(EventGame::evSpecialToolCannon);
    EXPECT_EQ(Watch(10), "CannonPrepare AfterCannon Idle ");
    Play("expect sound voice/brace\nexpect sound voice/dazed");
}

TEST_F(MoodTest, TheBoltHoldsHimUntilItLeavesAndThenCrackles) {
    Post(EventGame::evLightningBoltOn);
    EXPECT_EQ(Watch(3), "BoltReaction ");
    // BoltReaction lasts as long as the tool is in use; this event releases it.
    Post(EventGame::evToolStop);
    EXPECT_EQ(Watch(6), "IdleBolt Idle ");
    EXPECT_TRUE(driver.TakeSound("voice/crackle"));
    Wait(2);
    EXPECT_FALSE(driver.TakeSound("voice/crackle"));
}

TEST_F(MoodTest, OnlyTheBodyJumpsDuringAReaction) {
    Post(EventGame::evChangeSlot, 2);
    EXPECT_EQ(Watch(2), "Jump_Normal Idle ");
    Post(EventGame::evSpecialToolGlitter);
    Post(EventGame::evChangeSlot, 3);
    // Track 0 is busy with the reaction, so the jump goes to track 1 and both play at once. When
    // he is idle, the full jump takes track 0.
    EXPECT_EQ(Playing(1), "Jump_OnlyBody");
    EXPECT_EQ(Watch(8), "GlitterReaction Idle ");
}

TEST_F(MoodTest, HeCoughsOnlyOnce) {
    character->SetFacePowderReaction();
    EXPECT_EQ(Playing(), "Cough");
    // Ends the first cough, so that the second request is refused because he has coughed already
    // and not because he is busy.
    character->SetIdleAnimation();
    character->SetFacePowderReaction();
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(MoodTest, NoPendingMoodFollowsHimToThePhoto) {
    for (int round = 0; round < 5; ++round) {
        Post(EventGame::evInteraction);
        Post(EventGame::evNoInteraction);
        // The reset arrives in the same frame as the two events and must drop any mood they have
        // set up, leaving 19 seconds of Idle.
        Post(EventGame::evResetToIdle);
        EXPECT_EQ(Watch(19), "Idle ");
    }
}

TEST_F(MoodTest, HisEyesFollowTheFirstFingerUnlessItIsOnHisFace) {
    driver.Down(0, OnScreen({-6, 2}));
    driver.Down(1, OnScreen({6, 2}));
    Wait(0.5);
    // The gaze moves 1.5 units towards the finger. The second finger, on the opposite side, would
    // have given a positive x.
    EXPECT_LT(Distance2D(Glance(), {-1.5f, 0}), 0.01f);
    driver.Move(0, OnScreen({1, 3}), 0.1);
    Wait(0.5);
    EXPECT_EQ(Glance(), Vec2{0});
    driver.Move(0, OnScreen({0, 10}), 0.1);
    Wait(0.5);
    EXPECT_LT(Distance2D(Glance(), {0, 1.5f}), 0.01f);
    // Finger 1 is still down at the right, yet it does not take over the gaze.
    driver.Up(0);
    Wait(0.5);
    EXPECT_EQ(Glance(), Vec2{0});
}

}  // namespace

}  // namespace ringlets
