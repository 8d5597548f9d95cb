#pragma once

#include <set>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// Names an asset or a template without loading it; one with no path is missing.
struct AssetReference {
    explicit operator bool() const { return !path.empty(); }

    std::string path;
};

template <>
struct FieldType<AssetReference> {
    static void Read(const Json& json, AssetReference& reference, Linker& linker) {
        ReadField(json, reference.path, linker);
    }
};

/// Loads and instantiates by reference, a frame later, and keeps account of what it has handed out.
/// The assets themselves belong to `Resources`, which others share.
class AssetCatalog final : public Object {
public:
    using Handle = int;
    struct Loaded {
        Handle handle = 0;
        Ref<Object> asset;  // empty when there is no such asset or template
    };

    Task<Loaded> Load(AssetReference reference);
    bool IsValid(Handle handle) const { return openLoads.contains(handle); }
    void Release(Handle handle) { openLoads.erase(handle); }
    int OpenLoadCount() const { return static_cast<int>(openLoads.size()); }

    /// Throws when there is no such template.
    Task<Ref<SceneObject>> InstantiateTracked(AssetReference reference, Vec3 position, Quat rotation,
                                              Ref<SceneObject> parent);
    /// Destroys an object that `InstantiateTracked` made, and leaves any other alone.
    void ReleaseInstance(const Ref<SceneObject>& instance);

private:
    Handle lastHandle = 0;
    std::set<Handle> openLoads;
    std::set<int> instanceIds;
};

inline AssetCatalog& TheAssetCatalog() {
    return AppState<AssetCatalog>();
}

}  // namespace ringlets
