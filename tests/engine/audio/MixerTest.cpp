/*
 * Tests the mixer on made-up voices of constant level, where a gap, a jump or a wrapped sum shows
 * at once in the output. A last test decodes the game's own sounds and checks their length,
 * loudness and balance.
 */
#include "engine/audio/Mixer.h"

#include "engine/assets/DataFolders.h"
#include "engine/audio/AudioDevice.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::Each;

// A frame is two samples, one for each channel, hence `frames * 2`. The promise is fulfilled
// before the voice is returned, so the mixer finds the future ready.
std::shared_ptr<Voice> SteadyVoice(std::int16_t level, std::size_t frames) {
    const auto voice = std::make_shared<Voice>();
    std::promise<Samples> samples;
    samples.set_value(Samples(frames * 2, level));
    voice->tracks.emplace_back().samples = samples.get_future();
    voice->tracks.back().gain = 1;
    return voice;
}

TEST(MixerTest, LoopsWithoutAGapAndStopsWithoutAClick) {
    Mixer mixer;
    // The output takes 100 frames and the voice has 30, so it must start over three times within
    // one call.
    const auto voice = SteadyVoice(10000, 30);
    voice->loops = true;
    mixer.Add(voice);
    Samples output(200);
    mixer.Mix(output);
    EXPECT_THAT(output, Each(testing::Ge(9999)));

    voice->isStopped = true;
    mixer.Mix(output);
    // The stop fades over one whole buffer: half the level in the middle, about nothing at the
    // end, and silence from the next call on.
    EXPECT_NEAR(output[100], 5000, 100);
    EXPECT_NEAR(output.back(), 0, 150);
    mixer.Mix(output);
    EXPECT_THAT(output, Each(0));
}

TEST(MixerTest, ManyLoudVoicesDoNotWrapAround) {
    Mixer mixer;
    // The sum is 240000, far above the 32767 that a 16-bit sample can hold; wrapped around, it
    // would come out as -22144.
    for (int i = 0; i < 8; ++i) mixer.Add(SteadyVoice(30000, 200));
    Samples output(200);
    mixer.Mix(output);
    EXPECT_THAT(output, Each(testing::Gt(30000)));
}

using BakedSoundTest = GameTest;

TEST_F(BakedSoundTest, EveryClipDecodesAudibleUnclippedAndCentred) {
    // Must be set before the device is opened, so that the test needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::Open();
    ASSERT_TRUE(device);
    for (const std::string& name : TheData().List("sound", ".ogg")) {
        const auto clip = LoadAudioClip(name);
        const Samples& samples = device->Decoded(clip).get();
        ASSERT_NEAR(static_cast<float>(samples.size()) / 2 / kSampleRate, clip->Length(), 0.01f) << name;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1500), testing::Lt(30000)))
            << name;
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0, 100)
            << name;
    }
}

}  // namespace

}  // namespace ringlets
