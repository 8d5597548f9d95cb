#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace ringlets {

/// Plays the sounds of a button on its object's audio source.
class CharacterSoundPlayer final : public Component {
public:
    void Describe(Fields& fields) override { fields("clips", clips); }
    void OnFirstFrame() override;

    void PlayRandomClip();
    /// Softly while the speaker is talking. An index beyond the clips plays nothing.
    void PlayClip(int index);
    void PlayClip(std::shared_ptr<AudioClip> audioClip);
    void SetVolume(float newVolume) { source->SetVolume(newVolume); }

private:
    int ClipCount() const { return static_cast<int>(clips.size()); }

    std::vector<std::shared_ptr<AudioClip>> clips;
    Ref<AudioSource> source;
    float startingVolume = 1;
};

}  // namespace ringlets
