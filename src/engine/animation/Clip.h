#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Playhead.h"
#include "engine/assets/Fields.h"

namespace ringlets {

/// Keys for an object, those below it and their components, with calls at given moments.
struct Clip {
    /// The keys of one property.
    struct Channel {
        std::string object;            // a name or path below the animated object; empty for itself
        std::string property;          // such as "position" or "SpriteRenderer.color.a"
        Curve curve;                   // for numbers and colours
        std::vector<Cue<Json>> steps;  // for everything else
    };
    struct Call {
        std::string object;
        std::string method;
        MethodArgument argument;
    };

    /// Reads the members "keys", "calls", "duration" and "loop" of `json`.
    static Clip Read(const Json& json);

    float duration = 0;
    bool loops = false;
    std::vector<Channel> channels;
    std::vector<Cue<Call>> calls;
};

}  // namespace ringlets
