#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace ringlets {

namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // 23 ms

Samples Decode(const std::shared_ptr<AudioClip>& clip) {
    SDL_RWops* stream = SDL_RWFromConstMem(clip->Encoded().data(), static_cast<int>(clip->Encoded().size()));
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{Mix_LoadWAV_RW(stream, 1),
                                                                     &Mix_FreeChunk};
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof *first};
}

void Feed(void* mixer, Uint8* stream, int byteCount) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        LogWarning("Playing without sound: ", Mix_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<AudioDevice> device{new AudioDevice};
    device->SetPaused(false);
    return device;
}

AudioDevice::~AudioDevice() {
    SetPaused(true);
    for (const auto& [name, samples] : decoded) samples.wait();
    Mix_CloseAudio();
    Mix_Quit();
}

std::shared_future<Samples> AudioDevice::Decoded(const std::shared_ptr<AudioClip>& clip) {
    auto& samples = decoded[clip->Name()];
    if (!samples.valid()) samples = std::async(std::launch::async, Decode, clip);
    return samples;
}

void AudioDevice::SetPaused(bool paused) {
    Mix_HookMusic(paused ? nullptr : Feed, &mixer);
}

}  // namespace ringlets
