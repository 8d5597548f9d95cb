/*
 * Puts rich-text tags around a message and returns the result as a new string. Messages and colour
 * codes go in unchanged, so calls can be nested: Bold around Sized closes the size before the
 * bold.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

namespace ringlets {

// clang-format off
enum class Colors {
    // The enumerator's name itself becomes the colour in the tag, so renaming one changes the text
    // produced.
    aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta, maroon, navy, olive,
    purple, red, silver, teal, white, yellow
};
// clang-format on

/// Wraps texts in rich-text tags.
namespace HelperStringFormat {

inline std::string Colored(std::string_view message, std::string_view colorCode) {
    return Concat("<color=", colorCode, ">", message, "</color>");
}
inline std::string Colored(std::string_view message, Colors color) {
    return Colored(message, EnumName(color));
}
inline std::string Sized(std::string_view message, int size) {
    return Concat("<size=", size, ">", message, "</size>");
}
inline std::string Bold(std::string_view message) {
    return Concat("<b>", message, "</b>");
}
inline std::string Italics(std::string_view message) {
    return Concat("<i>", message, "</i>");
}

}  // namespace HelperStringFormat

}  // namespace ringlets
