#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Json.h"

namespace ringlets {

/// The member of an expanded object that lists the names it had in the templates it came from.
inline constexpr std::string_view kFormerNames = "formerNames";

/// An object's JSON with every "template" in it replaced by that template, overrides applied.
Json ExpandObject(const Json& object);

/// The expanded JSON of a template; none when there is no such file.
std::optional<Json> TemplateDocument(std::string_view path);

}  // namespace ringlets
