#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ringlets {

/// The code points of UTF-8 text; each damaged byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The first `count` code points, or the whole text when it is shorter.
std::string FirstCodePoints(std::string_view text, std::size_t count);
std::string ReverseCodePoints(std::string_view text);

/// Change the case of Latin, Greek and Cyrillic letters, whatever the locale.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

}  // namespace ringlets
