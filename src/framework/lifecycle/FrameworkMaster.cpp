/*
 * Loads the configuration asset when the master is created.
 */
#include "framework/lifecycle/FrameworkMaster.h"

namespace ringlets {

namespace {

constexpr std::string_view kConfigPath = "Framework/ConfigFramework_Android";

}  // namespace

void FrameworkMaster::OnCreate() {
    Singleton::OnCreate();
    try {
        _configData = LoadAsset<ConfigFramework>(kConfigPath);
        // Thrown only to reach the handler below, so a null result and a failed load both end with
        // `defaults` in use.
        if (!_configData) throw Error{Concat(kConfigPath, " is missing")};
    } catch (const std::exception& failure) {
        LogError(failure.what(), "; starting with the default configuration");
    }
}

}  // namespace ringlets
