/*
 * Loads assets and makes instances by reference after waiting for a frame, recording open handles
 * in one set and instance ids in another.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace ringlets {

Task<AssetCatalog::Loaded> AssetCatalog::Load(AssetReference reference) {
    co_await NextFrame{};
    Ref<Object> asset = TheResources().AssetAt(reference.path);
    if (!asset) asset = LoadTemplate(reference.path);
    // An empty result also gets a handle and counts as open until released. Handles start at 1, so
    // the default 0 is not valid.
    openLoads.insert(++lastHandle);
    co_return Loaded{lastHandle, asset};
}

Task<Ref<SceneObject>> AssetCatalog::InstantiateTracked(AssetReference reference, Vec3 position,
                                                        Quat rotation, Ref<SceneObject> parent) {
    co_await NextFrame{};
    const Ref<SceneObject> original = LoadTemplate(reference.path);
    if (!original) throw Error{Concat("there is no template \"", reference.path, "\"")};
    const Ref<SceneObject> instance = Instantiate(original, position, rotation, parent);
    instanceIds.insert(instance->InstanceId());
    co_return instance;
}

void AssetCatalog::ReleaseInstance(const Ref<SceneObject>& instance) {
    // Erasing the id decides whether to destroy, so releasing the same instance twice destroys it
    // once.
    if (instance && instanceIds.erase(instance->InstanceId()) > 0) Destroy(instance);
}

}  // namespace ringlets
