#pragma once

#include <string>
#include <string_view>

namespace ringlets {

bool IsArabic(char32_t c);
/// Whether the text has an Arabic character, plain or shaped.
bool ContainsArabic(std::string_view text);
/// Whether the text has the joined letter forms that `ShapeArabic` gives.
bool IsShapedArabic(std::string_view text);

/// Joins Arabic and Persian letters and puts the text in the order in which it is seen from the left.
/// Reversed by code point, the result is what a right-to-left `Text` draws: its lines are in order and
/// its rich-text tags whole, and Latin words and numbers read from the left. A paragraph without
/// Arabic then stands as it was written.
std::string ShapeArabic(std::string_view text);

}  // namespace ringlets
