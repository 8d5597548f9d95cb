/*
 * Formats numbers and edits text byte by byte, without regard to the locale.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace ringlets {

namespace {

template <class Number>
std::string Shortest(Number number) {
    // The longest shortest form of a double takes 24 characters, so the buffer suffices.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

}  // namespace

std::string NumberText(float number) {
    return Shortest(number);
}
std::string NumberText(double number) {
    return Shortest(number);
}

// An empty piece would match forever, so it changes nothing. Replacements are not searched again:
// "aaa" with "aa" replaced by "b" gives "ba".
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    while (!piece.empty() && Contains(text, piece)) {
        const std::size_t at = text.find(piece);
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + piece.size());
    }
    return result.append(text);
}

// Starts with one piece, so empty text gives one empty string and "a,,b" gives three pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string AsciiLower(std::string_view text) {
    std::string lower{text};
    for (char& c : lower) {
        // Bytes beyond ASCII stay as they are, which keeps UTF-8 whole.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and then the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "ringlets::", ""),
                      "(anonymous namespace)::", "");
}

}  // namespace ringlets
