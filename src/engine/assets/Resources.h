#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Linker.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// Loads templates and assets by path, each once. What is missing gives an empty handle; a file with
/// a mistake throws an error that names the file, the object and the field.
class Resources {
public:
    /// `content/templates/<path>.json` as a dormant tree: it can be read and instantiated, and no
    /// hook ever runs on it.
    Ref<SceneObject> Template(std::string_view path);
    /// `content/assets/<path>.json`; "path#name" is one of the assets that a file holds.
    Ref<Asset> AssetAt(std::string_view path);
    /// An asset written in place, as an object with a "type".
    Asset& InlineAsset(const Json& json, Linker& linker);

    void Clear();

private:
    void LoadAssetFile(const std::string& path, const Json& json);
    Asset& MakeAsset(const Json& json, std::string name);

    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::map<std::string, Ref<Asset>, std::less<>> assetsByPath;
    std::vector<std::unique_ptr<Asset>> assets;
};

Resources& TheResources();

inline Ref<SceneObject> LoadTemplate(std::string_view path) {
    return TheResources().Template(path);
}

template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return TheResources().AssetAt(path).As<T>();
}

}  // namespace ringlets
