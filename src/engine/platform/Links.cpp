/*
 * Checks a link against a short list of schemes, then gives it to `opener` if one is set and to
 * SDL otherwise. With an `opener` the answer is true whatever it does.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace ringlets {

namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "mailto:", "market://"};

bool IsAllowed(const std::string& url) {
    const std::string lower = AsciiLower(url);
    return std::ranges::any_of(kSchemes,
                               [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

bool Links::Open(const std::string& url) const {
    if (!IsAllowed(url)) {
        LogWarning("Refused to open the link \"", url, "\"");
        return false;
    }
    if (opener) {
        opener(url);
        return true;
    }
    const bool isOpened = SDL_OpenURL(url.c_str()) == 0;
    if (!isOpened) LogWarning("Could not open ", url, ": ", SDL_GetError());
    return isOpened;
}

}  // namespace ringlets
