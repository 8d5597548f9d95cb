#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AppState.h"
#include "engine/core/Signal.h"

namespace ringlets {

class AudioDevice;
struct Voice;

inline constexpr std::string_view kMusicBus = "vca:/music";
inline constexpr std::string_view kEffectsBus = "vca:/sound fx";

/// One playing of some clips in step. It runs on the engine's clock, so the game behaves alike with
/// and without a device.
struct Playback {
    struct Layer {
        std::shared_ptr<AudioClip> clip;
        float gain = 1;
    };

    std::string name;
    std::string bus{kEffectsBus};
    std::vector<Layer> layers;
    std::map<std::string, float> busFactors;  // what a snapshot does while it plays
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool isPaused = false;
    bool isOver = false;
    float fadeOutSpeed = 0;  // full volumes a second; above 0 once it is fading out
    float fade = 1;
    float time = 0;  // seconds into the clips
    std::shared_ptr<Voice> voice;
};

/// Everything that sounds, and the buses it sounds through.
class Audio final : public Object {
public:
    Audio();
    ~Audio() override;

    /// For the host. Until then, or when the machine has no device, the game runs silent.
    void OpenDevice();

    /// The caller may go on changing the playback, and ends it by setting `isOver`.
    std::shared_ptr<Playback> Play(Playback playback);
    bool IsPlaying(std::string_view name) const;

    /// Sounds are read when first named, so there is never anything to wait for.
    bool AreBanksLoaded() const { return true; }
    float BusVolume(std::string_view bus) const;
    void SetBusVolume(std::string_view bus, float volume);
    /// The bus's volume with what the playing snapshots do to it.
    float EffectiveBusVolume(std::string_view bus) const;

    /// With the name of the event or clip.
    Signal<const std::string&> Started;

private:
    struct Bus {
        float volume = 1;
        float snapshotFactor = 1;
    };

    void Update();
    void GlideTowardsSnapshots(float seconds);
    void StartVoice(Playback& playback);
    void UpdateVoice(const Playback& playback) const;

    std::map<std::string, Bus, std::less<>> buses;
    std::vector<std::shared_ptr<Playback>> playing;
    std::unique_ptr<AudioDevice> device;
};

inline Audio& TheAudio() {
    return AppState<Audio>();
}

}  // namespace ringlets
