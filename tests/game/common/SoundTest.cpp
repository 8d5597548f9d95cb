/*
 * Exercises the sound handlers by counting starts and asking the audio system what is playing.
 * Make builds a handler on a fresh object, fills its soundEvent as loaded data would and connects
 * the counter before the first step. The theme test uses the real ThemeManager template instead,
 * and the last test compares the lengths of the two music clips.
 */
#include "game/common/sound/MainThemeHandler.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class SoundTest : public GameTest {
protected:
    template <class Handler>
    Ref<Handler> Make(std::string_view event) {
        const auto handler = CreateObject("Sound")->AddComponent<Handler>();
        Linker linker;
        FieldList{*handler}.Read(Json{{"soundEvent", event}}, linker);
        TheAudio().Started.Connect(handler, [this](const std::string&) { ++starts; });
        Step();
        return handler;
    }

    int starts = 0;
};

TEST_F(SoundTest, RapidTriggersPlayTwiceAndAStopCancelsTheRepeat) {
    const auto snip = Make<SingleSoundHandler>("tools/snip");
    for (int i = 0; i < 10; ++i) snip->ReproduceMultipleSounds(0.2f, 0.4f);
    Wait(1);
    // Ten calls within one frame give two starts: the sound itself and one repeat.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(snip->GetInstance().IsPlaying());

    snip->ReproduceMultipleSounds(0.2f, 0.4f);
    snip->StopSound();
    Wait(1);
    // Two starts came before, and this trigger adds one, since StopSound removes its pending
    // repeat: 2 + 1 = 3.
    EXPECT_EQ(starts, 3);
}

TEST_F(SoundTest, ALoopGoesOnUntilItsHandlerGoesAndThenFades) {
    const auto dryer = Make<StartStopSoundHandler>("tools/dryer-loop");
    dryer->PlaySound();
    Wait(5);
    Destroy(dryer->Owner());
    Wait(0.1);
    EXPECT_TRUE(TheAudio().IsPlaying("tools/dryer-loop"));
    Wait(1);
    EXPECT_FALSE(TheAudio().IsPlaying("tools/dryer-loop"));
}

TEST_F(SoundTest, TheThemeGlidesBetweenArrangementsUnderOneSnapshot) {
    const auto theme = Instantiate(LoadTemplate("ThemeManager"))->GetComponent<MainThemeHandler>();
    Step();
    const SoundInstance music = theme->GetComponent<ParamSoundHandler>()->GetInstance();
    theme->PlayGametheme();
    // Choosing the game arrangement does not by itself start the music.
    EXPECT_FALSE(music.IsPlaying());

    theme->RestartMainTheme();
    theme->ActivateSnapshotIngame();
    theme->PlayGametheme();
    Wait(0.5);
    // Half a second in, the parameter is still on its way at about 1.5, and it later settles at
    // exactly 1.
    EXPECT_NEAR(music.Parameter("arrangement"), 1.5f, 0.05f);
    Wait(60);
    EXPECT_EQ(music.Parameter("arrangement"), 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(TheAudio().EffectiveBusVolume(kMusicBus), 0.7f);
}

TEST_F(SoundTest, TheArrangementsAreEquallyLong) {
    EXPECT_GE(LoadAudioClip("music/menu")->Length(), 45);
    EXPECT_EQ(LoadAudioClip("music/menu")->Length(), LoadAudioClip("music/makeover")->Length());
}

}  // namespace

}  // namespace ringlets
