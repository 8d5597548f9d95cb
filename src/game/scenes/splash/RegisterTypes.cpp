/*
 * Makes the components of the start-up scene known to the type registry, including the three small
 * checks that share one source file.
 */
#include "game/scenes/splash/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/splash/CPUDetector.h"
#include "game/scenes/splash/SplashObject.h"
#include "game/scenes/splash/StartUpChecks.h"
#include "game/scenes/splash/TovarineLogo.h"

namespace ringlets {

void RegisterSplashTypes(TypeRegistry& types) {
    types.Add<CPUDetector, SplashObject, CheckMusic, CheckUserDirectory, ShowVersion, TovarineLogo>();
}

}  // namespace ringlets
