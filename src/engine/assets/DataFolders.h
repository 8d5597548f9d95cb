#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// The baked content: one or more folders seen as one, the last added first. Names are relative,
/// such as "rigs/camera.json"; one that could lead outside the folders names nothing.
class DataFolders {
public:
    static bool StaysInside(std::string_view name);

    void Add(std::filesystem::path folder);
    void Remove(const std::filesystem::path& folder) { std::erase(folders, folder); }

    std::optional<std::filesystem::path> Find(std::string_view name) const;
    /// The file that has this name with any one extension, or with none.
    std::optional<std::filesystem::path> FindByStem(std::string_view name) const;
    /// The sorted names of the files below `folder`, without that folder and without `extension`.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    std::optional<Bytes> Read(std::string_view name) const;
    /// None when the file is missing; throws when it is not JSON.
    std::optional<Json> ReadJson(std::string_view name) const;

private:
    std::vector<std::filesystem::path> folders;
};

DataFolders& TheData();

/// The raw bytes of the text resource `content/text/<path>.*`; none when it is missing.
std::optional<Bytes> LoadTextResource(std::string_view path);

}  // namespace ringlets
