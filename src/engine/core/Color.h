#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace ringlets {

/// One pixel, or one vertex colour.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// Red, green, blue and straight alpha. Channels may leave 0..1; they are clamped when drawn.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static constexpr Color FromBytes(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    constexpr Color32 ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? (channel < 1 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 255) : 0;
    }
};

/// The largest difference between the channels of two pixels.
inline int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Colours along 0..1, with separate keys for colour and alpha. Keys are sorted by position.
struct Gradient {
    template <class T>
    struct Key {
        float position;
        T value;
    };
    std::vector<Key<Color>> colors;  // white when empty
    std::vector<Key<float>> alphas;  // opaque when empty

    Color Evaluate(float position) const;
};

}  // namespace ringlets
