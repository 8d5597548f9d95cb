#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// Small text files in the folder "data" of the save folder, and lists of records as JSON.
namespace ringlets::JsonDataHandler {

/// The folder of these files, in the save folder.
inline constexpr std::string_view kFolder = "data";

/// A failed write is not reported.
void SaveData(std::string_view jsonData, std::string_view dataFileName);
std::optional<std::string> LoadData(std::string_view dataFileName);

/// Reads {"Items": [...]}; `T` is anything that `Json` converts to.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    const Json document = ParseJson(json).value_or(nullptr);
    const Json& items = Member(document, "Items");
    return items.is_array() ? items.get<std::vector<T>>() : std::vector<T>{};
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return JsonText(Json::object({{"Items", array}}), prettyPrint ? 4 : -1);
}

}  // namespace ringlets::JsonDataHandler
