#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"

namespace ringlets {

/// A component that has tidying up to do before `AssetLoadManager` releases its object.
class IReleasableAsset {
public:
    virtual Task<> OnRelease() = 0;

protected:
    ~IReleasableAsset() = default;
};

/// Loads each referenced asset once, and releases it when the last component that uses it lets go.
class AssetLoadManager {
public:
    using References = std::vector<AssetReference>;
    struct AssetData {
        AssetCatalog::Handle handle = 0;
        Ref<Object> asset;
        std::vector<Ref<Component>> users;
    };

    static const std::map<std::string, AssetData>& LoadedAssets();

    /// In the order of the references, missing ones skipped; what could not be found is an empty handle.
    template <class T>
    static Task<std::vector<Ref<T>>> GetAssets(References references, Ref<Component> user) {
        const std::vector<Ref<Object>> objects = co_await GetObjects(references, user);
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& object : objects) assets.push_back(object.As<T>());
        co_return assets;
    }
    static void Release(const AssetReference& reference, const Ref<Component>& user);
    static void Release(const References& references, const Ref<Component>& user);

    /// Instantiations and loads of one reference take turns.
    static Task<Ref<SceneObject>> InstantiateAsync(AssetReference reference, Vec3 position, Quat rotation,
                                                   Ref<SceneObject> parent);
    static Task<> ReleaseInstance(Ref<SceneObject> instance);

private:
    static Task<std::vector<Ref<Object>>> GetObjects(References references, Ref<Component> user);
    static Task<> LoadAsset(AssetReference reference);
    static void IncreaseUsers(const std::string& referenceKey, const Ref<Component>& user);
    /// Answers how many are left.
    static int DecreaseUsers(const std::string& referenceKey, const Ref<Component>& user);
};

}  // namespace ringlets
