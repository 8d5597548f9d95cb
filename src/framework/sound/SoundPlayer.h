#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioSource.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Button;

/// Plays its audio source while the sound manager's effects are on.
class SoundPlayer : public OrluxBehaviour {
public:
    using Clip = std::shared_ptr<AudioClip>;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Fills the fields that content left empty.
    virtual void OnValidate();
    virtual void PlayClip(Clip clip, float volume, bool loop);
    virtual void PlayClip(Clip clip);
    virtual void PlayClip();
    virtual void StopClip() { source->Stop(); }
    /// Draws from `lowIndex` up to, but not including, `highIndex`.
    virtual void PlayRandomClip(std::span<const Clip> clips, int lowIndex, int highIndex, float volume,
                                bool loop);
    virtual void PlayClipForTime(Clip clip, float time);

    float Volume() const { return source->Volume(); }
    void SetVolume(float volume) { source->SetVolume(volume); }
    bool Mute() const { return source->Mute(); }
    void SetMute(bool mute) { source->SetMute(mute); }
    bool IsReproducing() const { return source->IsPlaying(); }

private:
    Ref<AudioSource> source;
    bool playOnAwake = false;
};

/// Plays when a button is clicked.
class ButtonSoundPlayer final : public SoundPlayer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnValidate() override;

private:
    Ref<Button> button;
};

}  // namespace ringlets
