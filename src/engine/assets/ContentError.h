#pragma once

#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// Runs `work`, and puts `place` before the message of what it throws. Nested, these spell out the
/// file, the object and the field of a mistake in content.
template <class Work>
decltype(auto) Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error{Concat(place, ": ", error.what())};
    }
}

}  // namespace ringlets
