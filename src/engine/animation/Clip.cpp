/*
 * Reads a clip from JSON: a channel of keys for each animated property, then the timed calls, then
 * whether it loops and how long it lasts. Each channel ends up with either a curve or a list of
 * steps, and the binding code tells them apart by whether the curve is empty.
 */
#include "engine/animation/Clip.h"

#include <tuple>

#include "engine/assets/ContentError.h"

namespace ringlets {

namespace {

/// Splits "object:member", where the object may be left out.
std::pair<std::string, std::string> SplitTarget(const std::string& text) {
    // The last colon divides, so "Arm/Hand:position" gives "Arm/Hand" and "position".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return {"", text};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

Clip::Channel ReadChannel(const std::string& target, const Json& keys) {
    ExpectJson(Element(keys, 0).is_array(), keys, "a list of keys");
    Clip::Channel channel;
    std::tie(channel.object, channel.property) = SplitTarget(target);
    // The first key decides for the whole channel: a number or a "#" colour makes it a curve,
    // anything else a list of steps.
    const Json& firstValue = Element(keys[0], 1);
    if (firstValue.is_number() || AsString(firstValue).starts_with('#')) {
        channel.curve = Curve::Read(keys);
    } else {
        for (const Json& key : keys) channel.steps.push_back({AsFloat(Element(key, 0)), Element(key, 1)});
    }
    return channel;
}

Cue<Clip::Call> ReadCall(const Json& json) {
    ExpectJson(Element(json, 0).is_number() && Element(json, 1).is_string(), json,
               "[time, method, argument]");
    Clip::Call call;
    std::tie(call.object, call.method) = SplitTarget(AsString(json[1]));
    // The argument is kept both as number and as text, since nothing here tells which one the
    // method takes.
    call.argument.number = AsFloat(Element(json, 2));
    call.argument.text = AsString(Element(json, 2));
    return {AsFloat(json[0]), std::move(call)};
}

// Keys that end at 1.2 and a call at 1.5 give 1.5. The last step counts as the latest, so steps
// are expected in order of time.
float LastMoment(const Clip& clip) {
    float last = 0;
    for (const Clip::Channel& channel : clip.channels) {
        last =
            std::max({last, channel.curve.EndTime(), channel.steps.empty() ? 0 : channel.steps.back().time});
    }
    for (const auto& call : clip.calls) last = std::max(last, call.time);
    return last;
}

}  // namespace

Clip Clip::Read(const Json& json) {
    Clip clip;
    for (const auto& keys : Member(json, "keys").items()) {
        clip.channels.push_back(Within(keys.key(), [&] { return ReadChannel(keys.key(), keys.value()); }));
    }
    for (const Json& call : Member(json, "calls")) clip.calls.push_back(ReadCall(call));
    clip.loops = AsBool(Member(json, "loop"));
    // Has to follow the channels and calls, which LastMoment looks through. A written duration
    // wins even when keys lie beyond it.
    clip.duration = json.contains("duration") ? AsFloat(json["duration"]) : LastMoment(clip);
    return clip;
}

}  // namespace ringlets
