#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

constexpr int kMaxDepth = 64;
const Json kNull;

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Error{"nested too deeply"};
    return true;
}

double NumberIn(const std::string& text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

template <class Number>
Number Narrowed(double number) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* problem) {
    try {
        return std::make_optional<Json>(Json::parse(text, RefuseDeepNesting, true, true));
    } catch (const std::exception& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return kNull;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return value;
    }
    return kNull;
}

const Json& Element(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : kNull;
}

double AsDouble(const Json& value) {
    if (value.is_string()) return NumberIn(value.get_ref<const std::string&>());
    return value.is_number() && std::isfinite(value.get<double>()) ? value.get<double>() : 0;
}

float AsFloat(const Json& value) {
    return Narrowed<float>(AsDouble(value));
}

int AsInt(const Json& value) {
    return Narrowed<int>(AsDouble(value));
}

bool AsBool(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : AsciiLower(AsString(value)) == "true";
}

std::string AsString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

Json FloatJson(float number) {
    return NumberIn(NumberText(number));
}

}  // namespace ringlets
