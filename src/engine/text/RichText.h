#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace ringlets {

/// A character to draw, with the colour that a tag gave it.
struct StyledCharacter {
    char32_t codePoint;
    std::optional<Color> color;
};

/// The length of the tag that `text` starts with, or 0. The tags are `<br>`, `<color=red>`,
/// `<color=#rrggbb>` and `</color>`, in either case; `<b>`, `<i>` and `<u>` are dropped.
std::size_t RichTagLength(std::u32string_view text);

/// Applies the tags. Anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::u32string_view text);

}  // namespace ringlets
