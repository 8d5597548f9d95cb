/*
 * Saves and loads named text files in one folder below the save folder, through the shared file
 * store. Both calls build the path in the same way, so a name that was saved loads again without
 * its extension.
 */
#include "framework/storage/JsonDataHandler.h"

#include "engine/core/Log.h"
#include "framework/storage/Serializer.h"

namespace ringlets::JsonDataHandler {

namespace {

Path PathOf(std::string_view dataFileName) {
    return Path{Serializer::File().SaveFolder()} / kFolder / Concat(dataFileName, ".txt");
}

}  // namespace

void SaveData(std::string_view jsonData, std::string_view dataFileName) {
    const Path path = PathOf(dataFileName);
    // The folder must exist before the write; if it cannot be made, nothing is written.
    if (Files::MakeFolder(path.parent_path())) Serializer::File().Write(path, jsonData);
}

std::optional<std::string> LoadData(std::string_view dataFileName) {
    const Path path = PathOf(dataFileName);
    if (std::error_code ignored; !std::filesystem::is_directory(path.parent_path(), ignored)) {
        LogWarning("Directory does not exist");
        return std::nullopt;
    }
    // A missing file returns no value and logs nothing, unlike a missing folder.
    if (!Serializer::File().Exists(path)) return std::nullopt;

    Bytes data;
    if (!Serializer::File().Read(path, data)) {
        LogWarning("Failed To Load Data from: ", ReplaceAll(path.string(), "/", "\\"));
        LogWarning("Error: the file cannot be read");
    }
    // After a failed read this is empty text, not an absent value.
    return ToText(data);
}

}  // namespace ringlets::JsonDataHandler
