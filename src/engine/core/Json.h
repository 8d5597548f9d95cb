#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ringlets {

/// A JSON value with ordered keys. Initialise one with `=` or `()`: braces would make an array.
using Json = nlohmann::ordered_json;

/// Parses text from anywhere: damaged or too deeply nested text gives none, and `problem` says why.
/// Comments are allowed.
std::optional<Json> ParseJson(std::string_view text, std::string* problem = nullptr);
/// Writes a value, on one line unless `indent` is given. Damaged UTF-8 is replaced.
std::string JsonText(const Json& value, int indent = -1);

// Lenient reading, for documents that may lack anything: what is missing is null, and null or a value
// of the wrong kind reads as 0, false or "". Numbers and truth values are also read from strings.
const Json& Member(const Json& object, std::string_view key);
const Json& Element(const Json& array, std::size_t index);
double AsDouble(const Json& value);
float AsFloat(const Json& value);
int AsInt(const Json& value);
bool AsBool(const Json& value);
std::string AsString(const Json& value);

/// A float as a JSON number that is written with its shortest digits (0.1, not 0.10000000149).
Json FloatJson(float number);

}  // namespace ringlets
