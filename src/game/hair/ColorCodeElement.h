#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ringlets {

/// A colour code, and how often it occurs.
struct ColorCodeElement {
    std::string Code;
    int Times = 0;
};

/// The code that occurs most often, of equals the one that comes first. `codes` must not be empty.
inline std::string MostFrequentCode(const std::vector<std::string>& codes) {
    std::vector<ColorCodeElement> counts;
    for (const std::string& code : codes) {
        const auto known = std::ranges::find(counts, code, &ColorCodeElement::Code);
        ++(known == counts.end() ? counts.emplace_back(ColorCodeElement{code}) : *known).Times;
    }
    return std::ranges::max(counts, {}, &ColorCodeElement::Times).Code;
}

}  // namespace ringlets
