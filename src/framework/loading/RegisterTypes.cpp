/*
 * Enters AssetBundleManager and its iOS and Android counterparts in the registry with a single
 * call.
 */
#include "framework/loading/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/loading/AssetBundleManager.h"

namespace ringlets {

void RegisterLoadingTypes(TypeRegistry& types) {
    types.Add<AssetBundleManager, AssetBundleManagerIOS, AssetBundleManagerAndroid>();
}

}  // namespace ringlets
