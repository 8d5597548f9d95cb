#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ringlets {

namespace detail {

inline constexpr int kNamedEnumValues = 48;

/// The compiler spells the enumerator in this function's name; a value without one shows as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>{});

}  // namespace detail

/// The name of a value of an `enum class`, for values from 0 to 47; otherwise empty.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kNamedEnumValues ? detail::kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int value = 0; value < detail::kNamedEnumValues && !name.empty(); ++value) {
        if (detail::kEnumNames<Enum>[value] == name) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

}  // namespace ringlets
