#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// Throws unless `json` is an object whose members are all among `known`.
inline void ExpectMembers(const Json& json, std::initializer_list<std::string_view> known) {
    ExpectJson(json.is_object(), json, "an object");
    for (const auto& member : json.items()) {
        if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
            throw Error{Concat("unknown member \"", member.key(), "\"")};
        }
    }
}

}  // namespace ringlets
