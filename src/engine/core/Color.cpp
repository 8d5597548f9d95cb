/*
 * Reads colours from hex text and samples gradients. Evaluate samples the colour keys and the
 * alpha keys separately, then puts the sampled alpha in place of the colour's own.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace ringlets {

namespace {

template <class T>
T Sample(const std::vector<Gradient::Key<T>>& keys, float position, T fallback) {
    if (keys.empty()) return fallback;
    // Negated so that a NaN position also takes the first key.
    if (!(position > keys.front().position)) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto &before = keys[i - 1], &after = keys[i];
        // The first key at or beyond the position closes the pair, so where two keys share a
        // position, the earlier one counts exactly there.
        if (position > after.position) continue;
        return Lerp(before.value, after.value, InverseLerp(before.position, after.position, position));
    }
    return keys.back().value;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Scaling by the largest value makes "#f00" and "#ff0000" the same red of 1.
    const float full = digits == 1 ? 15 : 255;
    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing must consume every digit of the channel, so "1g" is refused although it starts
        // well.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Gradient::Evaluate(float position) const {
    return Sample(colors, position, kWhite).WithAlpha(Sample(alphas, position, 1.0f));
}

}  // namespace ringlets
