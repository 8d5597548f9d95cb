#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Task.h"

namespace ringlets {

/// A ZIP archive of baked content. While it is loaded, what it holds is found by name like all other
/// content.
class AssetBundle {
public:
    /// Where bundles are unpacked, a folder each, in the cache folder.
    static constexpr std::string_view kUnpackedFolder = "UnpackedBundles";

    /// Null when the file is missing or damaged, or names a place outside itself.
    static Task<std::shared_ptr<AssetBundle>> LoadFromFile(std::filesystem::path file);

    /// What has been loaded from it stays.
    void Unload() const;

private:
    explicit AssetBundle(std::filesystem::path folder) : folder{std::move(folder)} {}

    std::filesystem::path folder;  // where it was unpacked
};

}  // namespace ringlets
