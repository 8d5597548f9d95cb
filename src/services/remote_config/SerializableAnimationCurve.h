#pragma once

#include <vector>

#include "engine/animation/Curve.h"

namespace ringlets {

/// One key of a curve as a plain record.
struct SerializableKeyframe {
    static constexpr int kStep = -1;

    SerializableKeyframe() = default;
    explicit SerializableKeyframe(const Curve::Key& kf);
    operator Curve::Key() const;
    void Describe(Fields& fields);

    float time = 0;
    float value = 0;
    int tangentMode = 0;  // the number of an `Ease`, or `kStep`
};

/// A curve of one number as a plain record, which a remote JSON setting can fill.
struct SerializableAnimationCurve {
    SerializableAnimationCurve() = default;
    explicit SerializableAnimationCurve(const Curve& curve)
        : keyframes(curve.Keys().begin(), curve.Keys().end()) {}
    operator Curve() const { return Curve{{keyframes.begin(), keyframes.end()}}; }
    void Describe(Fields& fields) { fields("keyframes", keyframes); }

    std::vector<SerializableKeyframe> keyframes;
};

namespace SerializationUtilities {

inline SerializableAnimationCurve ToSerializable(const Curve& curve) {
    return SerializableAnimationCurve{curve};
}

}  // namespace SerializationUtilities

}  // namespace ringlets
