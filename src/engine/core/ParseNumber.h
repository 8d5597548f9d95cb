#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace ringlets {

/// The number that the whole text spells, whatever the locale; none for anything else, and for one that
/// does not fit. Neither a "+" nor white space is part of a number.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    Number number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (problem != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace ringlets
