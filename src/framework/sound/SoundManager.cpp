/*
 * Runs music fades as a small state machine and plays effects and speaker clips on sources of
 * their own. A fade request only records the next clip or volume and sets fadeState; OnUpdate then
 * moves the volume frame by frame. A change of clip goes through FadingOut, FadeToNextClip and
 * FadingIn. Effects and speaker clips obey effectsOn, while starting music depends on musicOn.
 */
#include "framework/sound/SoundManager.h"

#include "engine/platform/Preferences.h"

namespace ringlets {

namespace {

constexpr float FadeOutThreshold = 0.05f;
constexpr float FadeSpeed = 0.7f;  // volume a second
constexpr float kFirstMusicVolume = 0.5f;
constexpr float kRestartedMusicVolume = 0.18f;

}  // namespace

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    MainThemeSource = Owner().AddComponent<AudioSource>();
    SingleEffectSource = Owner().AddComponent<AudioSource>();
    SpeakerAudioSource = Owner().AddComponent<AudioSource>();

    mainThemeClip = LoadAudioClip("DefaultAssets/maintheme");
    MainThemeSource->SetClip(mainThemeClip);
    MainThemeSource->SetVolume(kFirstMusicVolume);
    MainThemeSource->SetLoop(true);
    // A missing preference counts as 1, so sound is on until it has been switched off.
    musicOn = ThePreferences().GetInt(PREF_MUSICON, 1) == 1;
    effectsOn = ThePreferences().GetInt(PREF_EFFECTSON, 1) == 1;
}

void SoundManager::OnUpdate() {
    AudioSource& music = *MainThemeSource;
    if (!music.Enabled()) return;
    // Scaled by frame time, so that speed does not depend on frame rate: from 0.5 down to 0.05
    // takes about 0.64 seconds.
    const float step = FadeSpeed * DeltaTime();
    switch (fadeState) {
        case FadeState::None: break;
        case FadeState::FadingOut:
            // The clip changes while the volume is nearly gone, and the new one rises from there.
            if (music.Volume() <= FadeOutThreshold) return FadeToNextClip();
            music.SetVolume(music.Volume() - step);
            break;
        case FadeState::FadingIn:
            // The target is held between 0 and 1, so a nextClipVolume of 1.5 ends the fade at 1.
            if (music.Volume() < Clamp01(nextClipVolume)) return music.SetVolume(music.Volume() + step);
            fadeState = FadeState::None;
            break;
        case FadeState::VolumeChange:
            music.SetVolume(MoveTowards(music.Volume(), newVolume, step));
            if (music.Volume() == newVolume) fadeState = FadeState::None;
            break;
    }
}

void SoundManager::SetMusicOn(bool on) {
    musicOn = on;
    SavePref();
    if (on) {
        PlayMainTheme(kRestartedMusicVolume);
    } else {
        StopMainTheme();
    }
}

void SoundManager::SetEffectsOn(bool on) {
    effectsOn = on;
    SavePref();
}

void SoundManager::SavePref() const {
    ThePreferences().SetInt(PREF_MUSICON, musicOn ? 1 : 0);
    ThePreferences().SetInt(PREF_EFFECTSON, effectsOn ? 1 : 0);
}

void SoundManager::PlayMainTheme(float volume) {
    // Applied before the check below, so it also changes the volume of music that is already
    // playing.
    if (volume != 0) MainThemeSource->SetVolume(volume);
    if (!musicOn || IsPlayingMainTheme()) return;
    // The rise goes to the nextClipVolume of the last fade. If that was 0.8, music restarted at
    // 0.18 climbs to 0.8; if it is still 0, the fade ends at once.
    fadeState = FadeState::FadingIn;
    MainThemeSource->Play();
}

void SoundManager::StopMainTheme() {
    if (!IsPlayingMainTheme()) return;
    MainThemeSource->Stop();
    fadeState = FadeState::None;
}

void SoundManager::FadeFromMainTheme(Clip clip, float volume, bool loop) {
    if (!musicOn || !clip) return;
    nextClip = std::move(clip);
    nextClipVolume = volume;
    nextClipLoop = loop;
    fadeState = FadeState::FadingOut;
    // With nothing playing there is nothing to fade out, so the clip changes now.
    if (!IsPlayingMainTheme()) FadeToNextClip();
}

void SoundManager::FadeFromMainTheme(std::string_view clipName, float volume, bool loop) {
    FadeFromMainTheme(LoadAudioClip(clipName), volume, loop);
}

void SoundManager::FadeToMainTheme(float volume) {
    if (!musicOn) return;
    nextClip = mainThemeClip;
    nextClipVolume = volume;
    nextClipLoop = true;
    fadeState = FadeState::FadingOut;
}

void SoundManager::FadeVolumeMainTheme(float newvolume) {
    if (newvolume == VolumeMainTheme()) return;
    // Held to the range of a volume, because VolumeChange ends only when the volume equals this
    // value.
    newVolume = Clamp01(newvolume);
    fadeState = FadeState::VolumeChange;
}

void SoundManager::FadeToNextClip() {
    MainThemeSource->SetClip(nextClip);
    MainThemeSource->SetLoop(nextClipLoop);
    fadeState = FadeState::FadingIn;
    if (MainThemeSource->Enabled()) MainThemeSource->Play();
}

void SoundManager::ReproduceSingleEffect(AudioSource& source, float volume) const {
    if (!effectsOn) return;
    source.SetVolume(volume);
    source.Play();
}

void SoundManager::ReproduceSingleEffect(Clip clip, float volume) {
    if (!clip) return;
    SingleEffectSource->SetClip(std::move(clip));
    ReproduceSingleEffect(*SingleEffectSource, volume);
}

void SoundManager::ReproduceSingleEffect(std::string_view clipName, float volume) {
    ReproduceSingleEffect(LoadAudioClip(clipName), volume);
}

void SoundManager::ReproduceSpeakerClip(Clip clip, float volume) {
    // Tested here as well as in ReproduceSingleEffect, or the timer below would report the end of
    // a clip that was not played.
    if (!effectsOn || !clip) return;
    isCurrentClipFinished = false;
    SpeakerAudioSource->SetClip(clip);
    ReproduceSingleEffect(*SpeakerAudioSource, volume);

    // The timer of the clip before is dropped, so that its end is not reported during this one.
    Stop(WaitCor);
    WaitCor = After(clip->Length(), [this, clip] {
        // Set before the event goes out, so that a listener that calls ResumeSpeaker does not
        // start the clip again.
        isCurrentClipFinished = true;
        Post(EventBase::evMusicEnded, clip->Name());
        OnSoundEnded.Raise();
    });
}

void SoundManager::StopSpeaker() {
    SpeakerAudioSource->Stop();
    // A stopped clip reports no end.
    Stop(WaitCor);
}

void SoundManager::ResumeSpeaker() {
    if (!isCurrentClipFinished) SpeakerAudioSource->Play();
}

}  // namespace ringlets
