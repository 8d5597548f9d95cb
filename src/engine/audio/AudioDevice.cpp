/*
 * Connects the mixer to SDL, which calls Feed whenever it needs more samples, and decodes clips in
 * the background.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/Vorbis.h"
#include "engine/core/Log.h"

namespace ringlets {

namespace {

constexpr int kBufferFrames = 1024;  // 23 ms

void Feed(void* mixer, Uint8* stream, int byteCount) {
    // SDL counts bytes, the mixer 16-bit samples: 4096 bytes are 2048 samples over all channels.
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    std::unique_ptr<AudioDevice> device{new AudioDevice};
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = kChannels,
                               .samples = kBufferFrames,
                               .callback = Feed,
                               .userdata = &device->mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device->id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device->id == 0) {
        LogWarning("Playing without sound: ", SDL_GetError());
        return nullptr;
    }
    // SDL opens a device paused.
    device->SetPaused(false);
    return device;
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks before the mixer they use is destroyed.
    if (id != 0) SDL_CloseAudioDevice(id);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_future<Samples> AudioDevice::Decoded(const std::shared_ptr<AudioClip>& clip) {
    auto& samples = decoded[clip->Name()];
    if (!samples.valid())
        samples = std::async(std::launch::async, [clip] { return DecodeVorbis(clip->Encoded()); });
    return samples;
}

void AudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(id, paused);
}

}  // namespace ringlets
