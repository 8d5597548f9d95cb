/*
 * Reads keyed curves from JSON and samples them. ReadKey admits a key only if it has as many
 * numbers as the first and does not go back in time, and Sample relies on that order for its
 * binary search.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

Curve Curve::Read(const Json& keys, Ease defaultEase) {
    if (!keys.is_array()) throw Error{Concat("expected a list of keys, found ", JsonText(keys))};
    Curve curve;
    for (const Json& key : keys) curve.ReadKey(key, defaultEase);
    return curve;
}

void Curve::ReadKey(const Json& json, Ease defaultEase) {
    const auto refuse = [&json](std::string_view why) {
        return Error{Concat("the key ", JsonText(json), why)};
    };
    if (!Element(json, 0).is_number()) throw refuse(" is not [time, values..., ease]");

    Key key{.time = AsFloat(json[0]), .ease = defaultEase};
    int count = 0;
    // [0.5, 1, 2, "Step"] gives time 0.5, the values 1 and 2, and a jump. A colour fills all four
    // places, and a fifth number matches no case and is refused.
    for (std::size_t i = 1; i < json.size(); ++i) {
        const std::string word = json[i].is_string() ? AsString(json[i]) : "";
        if (json[i].is_number() && count < Vec4::length()) {
            key.value[count++] = AsFloat(json[i]);
        } else if (const auto ease = EaseNamed(word)) {
            key.ease = *ease;
        } else if (const auto color = Color::FromHex(word)) {
            key.value = ToVector(*color);
            count = Vec4::length();
        } else if (word == "Step") {
            key.isStep = true;
        } else {
            throw refuse(" holds something that is no number, colour or ease");
        }
    }
    if (count == 0 || (!keys.empty() && count != width)) throw refuse(" has the wrong number of values");
    // Equal times are allowed and make a sudden change.
    if (!keys.empty() && key.time < EndTime()) throw refuse(" comes before the key ahead of it");
    width = count;
    keys.push_back(key);
}

Vec4 Curve::Sample(float time) const {
    if (keys.empty()) return Vec4{0};
    // Finds the first key later than `time`. Of two keys at time 1, the second therefore holds at
    // 1, and the keys blended below never share a time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    // Past the end the last value holds, and a step keeps its value right up to the next key.
    if (next == keys.end() || last.isStep) return last.value;
    // The earlier key's ease shapes the way: from 10 at time 1 to 20 at time 3, a linear ease
    // gives 15 at time 2.
    return glm::mix(last.value, next->value,
                    Easing::Get(last.ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace ringlets
