/*
 * Drives the shared SoundManager and a SoundPlayer through short runs of game time and checks
 * which clip plays, at what volume, and which end events are heard. Speaker clips, range-picked
 * clips, theme fades and the on/off switches each get a case. The manager is a singleton, so a
 * test that restarts the game fetches it again instead of keeping its reference.
 */
#include "framework/sound/SoundManager.h"

#include "framework/sound/SoundPlayer.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using SoundManagerTest = GameTest;

TEST_F(SoundManagerTest, OnlyTheLastSpeakerClipReportsItsEnd) {
    SoundManager& sound = *SoundManager::Instance();
    EventProbe probe{EventBase::evMusicEnded};
    const auto clip = LoadAudioClip("ui/right");
    sound.StopSpeaker();
    sound.ReproduceSpeakerClip(nullptr, 1);
    sound.ReproduceSpeakerClip(clip, 1);
    // Starting a clip over a running one must not add a second end event, and the null clip before
    // them must add none.
    sound.ReproduceSpeakerClip(clip, 1);
    Wait(clip->Length() + 0.1);
    EXPECT_EQ(probe.Take().size(), 1u);
}

TEST_F(SoundManagerTest, ARandomClipComesOnlyFromAWholeRange) {
    const auto player =
        CreateObject("Player")->AddComponent<AudioSource>()->Owner().AddComponent<SoundPlayer>();
    const SoundPlayer::Clip clips[] = {LoadAudioClip("ui/right"), LoadAudioClip("ui/select")};
    // With two clips, these ranges are empty, reversed, start below zero and run past the end. The
    // range 1 to 2 below is valid because the upper bound is exclusive, which leaves only index 1.
    for (const auto& [low, high] : {std::pair{0, 0}, {1, 0}, {-1, 1}, {0, 3}}) {
        player->PlayRandomClip(clips, low, high, 1, false);
        EXPECT_FALSE(player->IsReproducing()) << low << " to " << high;
    }
    player->PlayRandomClip(clips, 1, 2, 1, false);
    EXPECT_TRUE(player->IsReproducing());
}

TEST_F(SoundManagerTest, MusicFadesOutBeforeTheNextClipFadesIn) {
    SoundManager& sound = *SoundManager::Instance();
    sound.FadeFromMainTheme("music/menu", 0.5f, true);
    sound.FadeFromMainTheme("music/makeover", 0.8f, true);
    // After 0.5 s the first theme is still current although the second was already requested.
    Wait(0.5);
    EXPECT_EQ(sound.CurrentThemeClip()->Name(), "music/menu");
    Wait(2);
    EXPECT_EQ(sound.CurrentThemeClip()->Name(), "music/makeover");
    EXPECT_NEAR(sound.VolumeMainTheme(), 0.8f, 0.02f);
}

TEST_F(SoundManagerTest, TheSwitchesOutlastTheRun) {
    Load("Page_A");
    SoundManager::Instance()->SetEffectsOn(false);
    Restart();
    SoundManager::Instance()->ReproduceSpeakerClip(LoadAudioClip("ui/right"), 1);
    EXPECT_FALSE(SoundManager::Instance()->IsSpeakerPlaying());
    EXPECT_TRUE(SoundManager::Instance()->MusicOn());
}

}  // namespace

}  // namespace ringlets
