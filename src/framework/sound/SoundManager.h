/*
 * Declares the shared player for music, effects and speaker clips. Music calls act on one source
 * whatever clip it holds, so the main theme is just the clip loaded at creation. Settings are read
 * from the preferences when the object is created and written back whenever a switch changes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Plays plain clips on three channels: music, with fades; effects; and a speaker, whose end is reported.
class SoundManager final : public Singleton<SoundManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    // Stored preferences are found by these keys, so a changed key loses the player's setting.
    static constexpr std::string_view PREF_MUSICON = "MusicOn";
    static constexpr std::string_view PREF_EFFECTSON = "EffectsOn";

    void OnCreate() override;
    void OnUpdate() override;

    bool MusicOn() const { return musicOn; }
    void SetMusicOn(bool on);
    bool EffectsOn() const { return effectsOn; }
    void SetEffectsOn(bool on);
    void SavePref() const;

    /// A volume of 0 leaves the volume as it is.
    void PlayMainTheme(float volume);
    void StopMainTheme();
    void PauseMainTheme() { MainThemeSource->Pause(); }
    void ResumeMainTheme() { MainThemeSource->UnPause(); }
    // Compares the clip pointers too, since another clip may be playing on the music source.
    bool IsMainThemeInPlaying() const { return CurrentThemeClip() == mainThemeClip && IsPlayingMainTheme(); }
    // True for whatever clip is playing on the music source, not just the main theme.
    bool IsPlayingMainTheme() const { return MainThemeSource->IsPlaying(); }
    const Clip& CurrentThemeClip() const { return MainThemeSource->Clip(); }
    const Clip& MainThemeClip() const { return mainThemeClip; }
    bool LoopMainTheme() const { return MainThemeSource->Loop(); }
    float VolumeMainTheme() const { return MainThemeSource->Volume(); }

    // Ignored when music is off or the clip is null, and a fade under way then goes on.
    void FadeFromMainTheme(Clip clip, float volume, bool loop);
    void FadeFromMainTheme(std::string_view clipName, float volume, bool loop);
    // Fades out before the change of clip, even if nothing is playing.
    void FadeToMainTheme(float volume);
    void FadeVolumeMainTheme(float newvolume);

    // Plays on the caller's source if effects are on. The other overloads end here, after setting
    // their clip on the shared effect source.
    void ReproduceSingleEffect(AudioSource& source, float volume) const;
    void ReproduceSingleEffect(Clip clip, float volume);
    void ReproduceSingleEffect(std::string_view clipName, float volume);

    /// Posts `evMusicEnded` with the clip's name once it has had time to finish.
    void ReproduceSpeakerClip(Clip clip, float volume);
    void StopSpeaker();
    /// The end is still reported on time.
    void PauseSpeaker() { SpeakerAudioSource->Pause(); }
    // Plays only while the last clip's timer has not marked it as finished.
    void ResumeSpeaker();
    bool IsSpeakerPlaying() const { return SpeakerAudioSource->IsPlaying(); }
    const Clip& GetSpeakerClip() const { return SpeakerAudioSource->Clip(); }

    Signal<> OnSoundEnded;

private:
    enum class FadeState { None, FadingOut, FadingIn, VolumeChange };

    void FadeToNextClip();

    Ref<AudioSource> MainThemeSource, SingleEffectSource, SpeakerAudioSource;
    Clip mainThemeClip;
    FadeState fadeState = FadeState::None;
    // These three wait for the end of the fade-out. The volume is used for longer, as the target
    // of FadingIn.
    Clip nextClip;
    bool nextClipLoop = false;
    float nextClipVolume = 0;
    float newVolume = 0;
    bool musicOn = true;
    bool effectsOn = true;
    bool isCurrentClipFinished = false;
    RoutineHandle WaitCor;
};

}  // namespace ringlets
