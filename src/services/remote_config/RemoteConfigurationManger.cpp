#include "services/remote_config/RemoteConfigurationManger.h"

#include "engine/platform/AppInfo.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/utility/Network.h"
#include "services/remote_config/CloudServicesManager.h"
#include "services/remote_config/RemoteConfigService.h"

namespace ringlets {

namespace {

constexpr int timeoutMax = 4000;  // milliseconds
constexpr int kWaitStep = 200;    // milliseconds

struct userAttributes {};
struct appAttributes {};

struct Fetches {
    Signal<> valuesRefreshed;
    bool hasConfigBeenFetched = false;
};

}  // namespace

Signal<>& RemoteConfigurationManger::OnValuesRefresh() {
    return AppState<Fetches>().valuesRefreshed;
}

Task<bool> RemoteConfigurationManger::HasFetchedOnline() {
    const bool& hasConfigBeenFetched = AppState<Fetches>().hasConfigBeenFetched;
    if (hasConfigBeenFetched) co_return true;
    if (!co_await Network::CheckInternetConnectionAsync()) co_return false;
    for (int waited = 0; !hasConfigBeenFetched && waited <= timeoutMax; waited += kWaitStep) {
        co_await RealSeconds(kWaitStep / 1000.0f);
    }
    co_return hasConfigBeenFetched;
}

void RemoteConfigurationManger::OnCreate() {
    Singleton::OnCreate();
    if (!IsTheInstance()) return;
    configParameters = LoadAsset<RemoteConfigParameters>("Framework/remote_config_parameters");
    configParameters->LoadConfig();
    OnValuesRefresh().Raise();
    DataRefresh();
}

void RemoteConfigurationManger::OnPause(bool paused) {
    if (!paused && iWentBackground) RefreshAfterPause();
    iWentBackground = true;
}

Task<bool> RemoteConfigurationManger::DataRefresh() {
    if (refresh.IsRunning()) co_return false;
    refresh = SignInAndFetch();
    co_return co_await refresh;
}

Task<bool> RemoteConfigurationManger::SignInAndFetch() {
    if (!isServiceSetUp) InitRemoteConfig();
    if (!isServiceSetUp) co_return false;
    if (co_await CloudServicesManager::InitServicesAndLoginAsync() !=
        CloudServicesManager::LoginResult::Success)
        co_return false;
    co_await TheRemoteConfigService().FetchConfigsAsync(userAttributes{}, appAttributes{});
    co_return true;
}

void RemoteConfigurationManger::InitRemoteConfig() {
    const auto& config = *FrameworkMaster::Instance()->GetConfigData();
    const std::string environment{
        Trim(TheAppInfo().isDebugBuild ? config.Environment_Id_Test : config.Environment_Id_Production)};
    if (environment.empty()) return;
    TheRemoteConfigService().SetEnvironmentID(environment);
    TheRemoteConfigService().FetchCompleted.Connect(this, &RemoteConfigurationManger::SetValues);
    isServiceSetUp = true;
}

void RemoteConfigurationManger::SetValues(ConfigOrigin origin) {
    if (origin != ConfigOrigin::Remote) return;
    configParameters->UpdateCache();
    OnValuesRefresh().Raise();
    AppState<Fetches>().hasConfigBeenFetched = true;
}

}  // namespace ringlets
