/*
 * Brings up the managers of the framework, the services and the promotions when its object is
 * created. OnCreate goes through them in a fixed order, with the framework's configuration
 * switching many of them on or off, and then marks the start as done. The store is the exception:
 * CreateStore waits for the remote settings before it chooses one, so it can appear well after the
 * rest. CreateManager skips a manager that exists already, which keeps a repeated start from
 * making a second one.
 */
#include "app/InitManager.h"

#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "framework/events/EventManager.h"
#include "framework/lifecycle/AppEvents.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/overlay/OLogManager.h"
#include "framework/panels/UIManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/Serializer.h"
#include "framework/touch/InputManager.h"
#include "framework/touch/SwipeManager.h"
#include "framework/utility/TimeManager.h"
#include "promo/stores/BannerManager.h"
#include "promo/stores/BannerManagerPlus.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionDataManager.h"
#include "services/bridge/BridgeAndroid.h"
#include "services/remote_config/CloudServicesManager.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

constexpr std::string_view kVersionPreference = "Version";

// Kept in the application's state, where the static Initialized() can read it without an instance.
struct StartUp {
    bool isDone = false;
};

}  // namespace

bool InitManager::Initialized() {
    return AppState<StartUp>().isDone;
}

void InitManager::OnCreate() {
    namespace Names = OrluxConstants;
    // Cleared first, so that Initialized() answers false while the managers are being created,
    // even if an earlier run of this hook had set it.
    AppState<StartUp>().isDone = false;
    OrluxBehaviour::OnCreate();
    const ConfigFramework& config = *FrameworkMaster::Instance()->GetConfigData();

    CreateManager<AppEvents>(true, Names::AppEventsManager);
    Serializer::Init();
    if (config.WantsLogView() && !OLogManager::Exists()) Instantiate(LoadTemplate("OLogView"));
    // Written only when it differs, so an unchanged version causes no write.
    if (ThePreferences().GetString(kVersionPreference) != TheAppInfo().version)
        ThePreferences().SetString(kVersionPreference, TheAppInfo().version);
    CloudServicesManager::InitServicesAndLoginAsync();
    AnalyticsManager::CheckForInit();
    CreateManager<RemoteConfigurationManger>(true, Names::RemoteConfigurationManager);
    CreateManager<SceneManager>(config.Scene, Names::SceneManagerName);
    CreateManager<BridgeAndroid>(config.Bridge, Names::BridgeName);
    CreateManager<AttributionDataManager>(true, Names::AttributionManagerName);
    CreateManager<SoundManager>(config.Sound, Names::SoundManagerName);
    CreateManager<UIManager>(config.UI, Names::UIManagerName);
    // The pointer is null when localization is switched off or its manager exists already; the
    // refresh is then left out.
    if (const auto texts =
            CreateManager<LocalizationManager>(config.Localization, Names::LocalizationManagerName))
        texts->RefreshCurrenteLanguage();
    CreateManager<EventManager>(config.Event, Names::EventManagerName);
    CreateManager<InputManager>(config.Input, Names::InputManagerName);
    CreateManager<TimeManager>(config.Tempo, Names::TimeManagerName);
    CreateManager<SwipeManager>(config.Swipe, Names::SwipeManagerName);

    Owner().KeepAcrossScenes();
    // Set before the store is asked for, so Initialized() does not promise that a store exists.
    AppState<StartUp>().isDone = true;
    CreateStore(config.Banner);
}

Task<> InitManager::CreateStore(bool isEnabled) {
    // The key below is read only after this wait, so the choice rests on what the fetch brought.
    // The wait comes even when the store is switched off; CreateManager then creates nothing.
    co_await RemoteConfigurationManger::HasFetchedOnline();
    if (RemoteValue<bool>(OrluxConstants::IsPlusUIActiveKey)) {
        CreateManager<BannerManagerPlus>(isEnabled, OrluxConstants::BannerManagerName);
    } else {
        // Both stores use the same object name, and one run of this function creates at most one
        // of them.
        CreateManager<BannerManager>(isEnabled, OrluxConstants::BannerManagerName);
    }
}

}  // namespace ringlets
