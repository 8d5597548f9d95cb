#pragma once

#include "framework/lifecycle/Singleton.h"
#include "services/remote_config/RemoteConfigParameters.h"

namespace ringlets {

/// The one way to the remote settings. It serves cached values from its creation on, and fetches fresh
/// ones then and after each return from the background.
class RemoteConfigurationManger final : public Singleton<RemoteConfigurationManger> {
public:
    /// Raised once the cache is loaded, and after each fetch that brought settings.
    static Signal<>& OnValuesRefresh();
    /// Waits some four seconds for this run's first fetch; offline it does not wait.
    static Task<bool> HasFetchedOnline();

    void OnCreate() override;
    void OnPause(bool paused) override;

    template <class T>
    T GetValue(std::string_view key) const {
        return configParameters->GetValue<T>(key);
    }
    void UpdateParameter(std::string_view key, std::string value) {
        configParameters->UpdateParameter(key, std::move(value));
    }
    bool InitRemoteConfigDone() const { return isServiceSetUp; }

private:
    void RefreshAfterPause() { DataRefresh(); }
    Task<bool> DataRefresh();
    Task<bool> SignInAndFetch();
    void InitRemoteConfig();
    void SetValues(ConfigOrigin origin);

    Ref<RemoteConfigParameters> configParameters;
    Task<bool> refresh;
    bool isServiceSetUp = false;
    bool iWentBackground = false;
};

/// A remote setting; zero once the manager has gone at quit.
template <class T>
T RemoteValue(std::string_view key) {
    const auto manager = RemoteConfigurationManger::InstanceUnlessQuitting();
    return manager ? manager->GetValue<T>(key) : T{};
}

}  // namespace ringlets
