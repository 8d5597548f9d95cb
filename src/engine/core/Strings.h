#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ringlets {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ToText(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The shortest text that reads back as the same number, whatever the locale.
std::string NumberText(float number);
std::string NumberText(double number);

/// Joins texts and numbers into one text. Truth values print as "True" and "False".
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    [[maybe_unused]] const auto append = [&text]<class T>(const T& piece) {
        if constexpr (std::is_same_v<T, bool>) {
            text += piece ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            text += NumberText(piece);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string AsciiLower(std::string_view text);

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace ringlets
