#include "services/remote_config/RemoteParameterKinds.h"

#include <cmath>

#include "engine/core/ParseNumber.h"

namespace ringlets {

namespace {

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return TryParseNumber<Number>(text);
}

/// Brings the bookkeeper's forms, "(5)" and "5-", to "-5".
std::string WithSignFirst(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) return Concat("-", text.substr(1, text.size() - 2));
    if (text.ends_with('-') || text.ends_with('+'))
        return Concat(text.back(), text.substr(0, text.size() - 1));
    return std::string{text};
}

}  // namespace

template <>
std::optional<float> ParseRemoteScalar(std::string_view text) {
    const std::string digits = ReplaceAll(ReplaceAll(text, "¤", ""), ",", "");
    const auto number = ParseSigned<float>(WithSignFirst(Trim(digits)));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <>
std::optional<int> ParseRemoteScalar(std::string_view text) {
    return ParseSigned<int>(Trim(text));
}

template <>
std::optional<bool> ParseRemoteScalar(std::string_view text) {
    const std::string word = AsciiLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

template <>
std::optional<std::string> ParseRemoteScalar(std::string_view text) {
    return std::string{text};
}

std::any RemoteJson::Parse(std::string_view text) const {
    const auto json = ParseJson(text);
    return json ? std::make_any<Json>(*json) : std::any{};
}

}  // namespace ringlets
