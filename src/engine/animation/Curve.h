#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/assets/Fields.h"
#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace ringlets {

/// Up to four numbers that change over time, eased from key to key and held before and after the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;
        bool isStep = false;
    };

    Curve() = default;
    /// A curve of one number.
    explicit Curve(std::vector<Key> keysByTime) : keys{std::move(keysByTime)}, width{1} {}
    /// Reads keys of the form [time, values..., ease]. The values are one to four numbers or a colour;
    /// the ease leads to the next key, may be left out, and is "Step" for a jump.
    static Curve Read(const Json& keys, Ease defaultEase = Ease::InOutSine);

    Vec4 Sample(float time) const;
    /// The first of the numbers.
    float Evaluate(float time) const { return Sample(time).x; }

    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// How many numbers each key gives.
    int Width() const { return width; }

private:
    void ReadKey(const Json& json, Ease defaultEase);

    std::vector<Key> keys;
    int width = 0;
};

template <>
struct FieldType<Curve> {
    static void Read(const Json& json, Curve& curve, Linker&) { curve = Curve::Read(json); }
};

inline Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
inline Color ToColor(Vec4 channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace ringlets
