#pragma once

#include <string>
#include <vector>

namespace ringlets::bake {

/// Stereo sound at 44,100 frames a second, left and right samples in turn.
class Wave {
public:
    /// What sox's `effects` make from nothing; they begin with `synth`.
    static Wave Synthesised(const std::vector<std::string>& effects);
    /// A tune in ABC notation, played on the sound font's instruments.
    static Wave Played(const std::string& abc);

    Wave With(const std::vector<std::string>& effects) const;
    void Add(const Wave& other, double atSeconds);

    /// Drops the silence at the end and eases both ends to zero.
    void TrimEnds();
    /// Makes a loop of steady sound: what comes after `seconds` is faded across into the beginning.
    void CrossFadeLoop(double seconds);
    /// Makes a loop of a tune: what still rings after `seconds` is added to the beginning.
    void WrapLoop(double seconds);
    /// Brings its loudest fifth of a second to `decibels`, as far as its peaks leave room.
    void SetLoudness(double decibels);

    std::string ToOgg() const;

private:
    std::vector<float> samples;
};

}  // namespace ringlets::bake
