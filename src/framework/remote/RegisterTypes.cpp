/*
 * Adds the remote's manager and the two scene handlers for its keys to the type registry.
 */
#include "framework/remote/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/remote/RemoteHandlers.h"
#include "framework/remote/RemoteTvManager.h"

namespace ringlets {

void RegisterRemoteTypes(TypeRegistry& types) {
    types.Add<RemoteTvManager, BackWithMenu, HandlePauseAndResume>();
}

}  // namespace ringlets
