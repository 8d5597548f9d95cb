/*
 * Plays a button's clips through one audio source, taking the source's volume on the first frame
 * as the normal level. Only a clip chosen by index sets the volume; one passed in directly plays
 * at the level set last.
 */
#include "painting/bars/CharacterSoundPlayer.h"

#include "framework/sound/SoundManager.h"

namespace ringlets {

namespace {

constexpr float kSpeakerDucking = 6;  // times softer

}  // namespace

void CharacterSoundPlayer::OnFirstFrame() {
    source = Owner().GetComponent<AudioSource>();
    if (clips.empty()) LogError("Set clips on: ", Owner().Name());
    startingVolume = source->Volume();
}

void CharacterSoundPlayer::PlayRandomClip() {
    if (!clips.empty()) PlayClip(clips[RandomRange(0, ClipCount())]);
}

void CharacterSoundPlayer::PlayClip(int index) {
    if (index < 0 || index >= ClipCount()) return;
    // Worked out from the starting volume each time, so softening never piles up: 0.6 drops to 0.1
    // and returns to 0.6 once the speaker is silent.
    SetVolume(SoundManager::Instance()->IsSpeakerPlaying() ? startingVolume / kSpeakerDucking
                                                           : startingVolume);
    PlayClip(clips[index]);
}

void CharacterSoundPlayer::PlayClip(std::shared_ptr<AudioClip> audioClip) {
    source->SetClip(std::move(audioClip));
    source->Play();
}

}  // namespace ringlets
