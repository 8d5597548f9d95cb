/*
 * Plays clips on a component's own source while SoundManager decides whether effects may be heard.
 * The overloads of PlayClip differ in what they set on the source first, and the button variant
 * calls the plain one on each click.
 */
#include "framework/sound/SoundPlayer.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"

namespace ringlets {

void SoundPlayer::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("source", source);
    fields("playOnAwake", playOnAwake);
}

void SoundPlayer::OnCreate() {
    // Finds the source first, as the line below depends on it.
    OnValidate();
    if (source && playOnAwake) PlayClip();
}

void SoundPlayer::OnValidate() {
    if (!source) source = GetComponent<AudioSource>();
}

void SoundPlayer::PlayClip(Clip clip, float volume, bool loop) {
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    // With effects off, the source still takes the clip and the loop setting but does not start.
    SoundManager::Instance()->ReproduceSingleEffect(*source, volume);
}

void SoundPlayer::PlayClip(Clip clip) {
    source->SetClip(std::move(clip));
    PlayClip();
}

void SoundPlayer::PlayClip() {
    SoundManager::Instance()->ReproduceSingleEffect(*source, 1);
}

void SoundPlayer::PlayRandomClip(std::span<const Clip> clips, int lowIndex, int highIndex, float volume,
                                 bool loop) {
    // highIndex may equal the number of clips: for three clips 0 and 3 are accepted, while 2 and 2
    // leave no choice and play nothing.
    if (lowIndex < 0 || lowIndex >= highIndex || highIndex > std::ssize(clips)) return;
    PlayClip(clips[TheRandom().Range(lowIndex, highIndex)], volume, loop);
}

void SoundPlayer::PlayClipForTime(Clip clip, float time) {
    PlayClip(std::move(clip));
    After(time, [this] { StopClip(); });
}

void ButtonSoundPlayer::Describe(Fields& fields) {
    SoundPlayer::Describe(fields);
    fields("button", button);
}

void ButtonSoundPlayer::OnCreate() {
    SoundPlayer::OnCreate();
    button->Clicked.Connect(this, [this] { PlayClip(); });
}

void ButtonSoundPlayer::OnValidate() {
    SoundPlayer::OnValidate();
    // A button that was assigned is kept; only an empty field is filled from the same object.
    if (!button) button = GetComponent<Button>();
}

}  // namespace ringlets
