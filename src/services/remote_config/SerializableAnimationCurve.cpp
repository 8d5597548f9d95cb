/*
 * Converts one key of a curve to a flat record and back, with its step flag and its ease sharing
 * one number.
 */
#include "services/remote_config/SerializableAnimationCurve.h"

namespace ringlets {

SerializableKeyframe::SerializableKeyframe(const Curve::Key& kf)
    : time{kf.time}, value{kf.value.x}, tangentMode{kf.isStep ? kStep : static_cast<int>(kf.ease)} {}

SerializableKeyframe::operator Curve::Key() const {
    const bool isStep = tangentMode == kStep;
    // A step key comes back with Ease::Linear, since the record has no room for its ease.
    return {time, {value, 0, 0, 0}, isStep ? Ease::Linear : static_cast<Ease>(tangentMode), isStep};
}

void SerializableKeyframe::Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
    fields("tangentMode", tangentMode);
}

}  // namespace ringlets
