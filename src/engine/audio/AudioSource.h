#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// Plays one plain clip at a time. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Stops what it is playing.
    void SetClip(std::shared_ptr<AudioClip> newClip);
    float Volume() const { return volume; }
    /// Held to 0..1.
    void SetVolume(float newVolume);
    bool Loop() const { return loop; }
    void SetLoop(bool loops);
    bool Mute() const { return mute; }
    void SetMute(bool muted);

    /// Starts the clip afresh, or goes on after a pause.
    void Play();
    /// Plays a clip to its end, beside the source's own and whatever becomes of the source.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playback && !playback->isOver && !playback->isPaused; }

private:
    void Apply();

    std::shared_ptr<AudioClip> clip;
    std::string bus{kEffectsBus};
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    std::shared_ptr<Playback> playback;
};

}  // namespace ringlets
