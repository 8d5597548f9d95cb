/*
 * Makes and edits sound by running sox, abc2midi and fluidsynth on files in scratch folders, and
 * by arithmetic on the samples in memory. Raw 32-bit floats are the common format between the
 * programs and Wave, so nothing is rounded to integers on the way through RawFile and RunSox.
 * Positions and lengths come from SampleCount, which keeps left and right samples in step. Mixing,
 * looping and trimming come before SetLoudness, which scales the result for ToOgg.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Files.h"
#include "Work.h"

namespace ringlets::bake {

namespace {

using Words = std::vector<std::string>;

constexpr int kSampleRate = 44100;
constexpr std::size_t kChannels = 2;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kHighestPeak = 0.7;  // leaves room for the encoder's overshoot

std::size_t SampleCount(double seconds) {
    // Rounds to whole frames before doubling, so the count is even and an offset never swaps left
    // and right: 0.001 seconds is 44 frames, or 88 samples.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * kChannels;
}

Words Joined(std::initializer_list<Words> lists) {
    Words all;
    for (const Words& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Raw files have no header, so sox must be told their format. The same words serve for input and
// output.
Words RawFile(const Path& path) {
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", "2", path};
}

// Writes the samples and returns the words that make sox read them back.
Words Stored(const std::vector<float>& samples, const Path& path) {
    WriteFile(path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return RawFile(path);
}

/// Runs sox repeatably (-R), so that noise is the same in every build.
std::vector<float> RunSox(const Words& input, const Words& effects) {
    const ScratchFolder scratch;
    RunProgram(Joined({{"sox", "-R", "-V1"}, input, RawFile(scratch / "out"), effects}));
    const std::string bytes = ReadFile(scratch / "out");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to measure against; SetLoudness would divide by zero.
    if (peak == 0) throw std::runtime_error{"the sound is silent"};
    return peak;
}

}  // namespace

Wave Wave::Synthesised(const Words& effects) {
    Wave wave;
    // With -n there is no input file, just one empty channel for the effects to fill; the output
    // format of RunSox makes the result stereo.
    wave.samples = RunSox({"-r", std::to_string(kSampleRate), "-c", "1", "-n"}, effects);
    return wave;
}

Wave Wave::Played(const std::string& abc) {
    const ScratchFolder scratch;
    WriteFile(scratch / "tune.abc", abc);
    RunProgram({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    // The -i keeps fluidsynth from opening its interactive shell, and -F makes it write to a file
    // instead of playing aloud.
    RunProgram({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(kSampleRate), "-o",
                "synth.dynamic-sample-loading=1", "-O", "float", "-T", "raw", "-F", scratch / "tune",
                kSoundFont, scratch / "tune.mid"});
    Wave wave;
    wave.samples = RunSox(RawFile(scratch / "tune"), {});
    return wave;
}

Wave Wave::With(const Words& effects) const {
    const ScratchFolder scratch;
    Wave wave;
    wave.samples = RunSox(Stored(samples, scratch / "in"), effects);
    return wave;
}

void Wave::Add(const Wave& other, double atSeconds) {
    const std::size_t start = SampleCount(atSeconds);
    // Grows to fit the later end, with zeros in any gap. A one-second sound added at 0.5 to an
    // empty wave gives 1.5 seconds.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::TrimEnds() {
    constexpr float kSilence = 0.004f;  // of the peak
    // Relative to the peak, so the cut does not depend on how loud the wave is. The loop below
    // ends at the peak at the latest, and its second condition removes whole frames.
    const float silence = Peak(samples) * kSilence;
    while (std::abs(samples.back()) < silence || samples.size() % kChannels != 0) samples.pop_back();

    const std::size_t fadeIn = SampleCount(0.001), fadeOut = SampleCount(0.015);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The smaller factor wins, so both fades also work on a sound shorter than their sum. The
        // first and last samples become exactly zero.
        samples[i] *= std::min(
            {1.0f, static_cast<float>(i) / fadeIn, static_cast<float>(samples.size() - 1 - i) / fadeOut});
    }
}

void Wave::CrossFadeLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    if (samples.size() <= length) throw std::runtime_error{"a loop needs some sound beyond its length"};
    const std::size_t overlap = std::min(samples.size() - length, length);
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 the sound is wholly samples[length], the natural successor of the loop's last
        // sample, so the seam is smooth. Square roots keep the power of unrelated sounds such as
        // noise steady, as the squares of both factors add up to 1.
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
}

void Wave::WrapLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    // The remainder lets a long tail wrap several times: in a loop of 2 seconds, what sounds at
    // 4.5 is added at 0.5.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::SetLoudness(double decibels) {
    const std::size_t window = SampleCount(0.2);
    double energy = 0, mostEnergy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last 0.2 seconds: each sample enters and the one a window earlier
        // leaves, which avoids summing every window afresh.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
    }
    // The smaller gain wins. For -20 decibels the target is 0.1; a loudest window of 0.05 asks for
    // a gain of 2, but a peak of 0.5 allows 0.7 / 0.5 = 1.4.
    const double gain =
        std::min(kHighestPeak / Peak(samples),
                 std::pow(10, decibels / 20) / std::sqrt(mostEnergy / static_cast<double>(window)));
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

std::string Wave::ToOgg() const {
    const ScratchFolder scratch;
    RunProgram(
        Joined({{"sox", "-R", "-V1"}, Stored(samples, scratch / "in"), {"-C", "4", scratch / "out.ogg"}}));
    return ReadFile(scratch / "out.ogg");
}

}  // namespace ringlets::bake
