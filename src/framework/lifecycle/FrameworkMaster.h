#pragma once

#include "framework/lifecycle/ConfigFramework.h"
#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Holds the configuration of the running application.
class FrameworkMaster final : public Singleton<FrameworkMaster> {
public:
    void OnCreate() override;

    /// The configuration asset, or the defaults when that could not be loaded.
    Ref<ConfigFramework> GetConfigData() { return _configData ? _configData : defaults; }

private:
    Ref<ConfigFramework> _configData;
    ConfigFramework defaults;
};

}  // namespace ringlets
