#include "services/analytics/AnalyticsManager.h"

#include <set>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "services/analytics/AttributionData.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

constexpr std::string_view PercVerboseKey = "analytics_verbose_value";
constexpr char kExceptionEvent[] = "ERR";

struct PendingEvent {
    std::string name;
    AnalyticsProperties parameters;
    AnalyticsManager::enVerbose verbose;
};

struct Analytics final : Object {
    std::vector<Ref<AnalyticsProvider>> providers;
    std::vector<PendingEvent> pendingMessages;
    std::set<std::string> SentErrors;
    std::string campaignId;
    std::string lastScreenName, lastScreenClass;
    bool initOk = false;
    bool logEnable = true;
};

Analytics& State() {
    return AppState<Analytics>();
}

bool IsStarted(const Ref<AnalyticsProvider>& provider) {
    return provider && provider->Initialized;
}

void FanOut(decltype(&AnalyticsProvider::LogEvent) log, std::string_view name,
            const AnalyticsProperties& properties) {
    for (const auto& provider : State().providers) {
        if (IsStarted(provider)) ((*provider).*log)(std::string{name}, properties);
    }
}

AnalyticsProperties ActionAndLabel(std::string_view action, std::string_view label) {
    return {{"action", action}, {"label", label}};
}

/// A property that is there already keeps its value.
void AddCommonProperties(AnalyticsProperties& properties) {
    if (!State().campaignId.empty()) properties.emplace("campaignId", State().campaignId);
    properties.emplace("bundle", TheAppInfo().identifier);
}

void ReportLoggedException(const LogEntry& entry) {
    if (entry.type == LogType::Exception) AnalyticsManager::LogException(entry.text, entry.stack);
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name, std::string_view action, std::string_view label,
                                enVerbose verbose) {
    LogEvent(name, ActionAndLabel(action, label), verbose);
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view action, std::string_view label,
                                std::string_view param1, std::string_view param2, enVerbose verbose) {
    LogEvent(name, action, label, {{"param1", param1}, {"param2", param2}}, verbose);
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view action, std::string_view label,
                                const AnalyticsProperties& parameters, enVerbose verbose) {
    AnalyticsProperties all = ActionAndLabel(action, label);
    for (const auto& [key, value] : parameters.items()) all[key] = value;
    LogEvent(name, std::move(all), verbose);
}

void AnalyticsManager::LogEvent(std::string_view name, AnalyticsProperties parameters, enVerbose verbose) {
    if (!State().initOk) {
        if (verbose == IMPORTANT) AddPendingEvent(name, std::move(parameters), verbose);
    } else if (CheckVerboseValue(verbose)) {
        AddCommonProperties(parameters);
        FanOut(&AnalyticsProvider::LogEvent, name, parameters);
    }
}

void AnalyticsManager::SetCurrentScreen(std::string_view ScreenName, std::string_view ScreenClass,
                                        std::string_view Param) {
    State().lastScreenName = ScreenName;
    State().lastScreenClass = ScreenClass;
    LogEvent(ScreenClass, ScreenName, Param, LOG);
}

void AnalyticsManager::SetCurrentPanelOpen(std::string_view ScreenName, std::string_view ScreenClass) {
    LogEvent(ScreenClass, ScreenName, "", LOG);
}

void AnalyticsManager::SetCurrentPanelFail() {
    const Analytics& state = State();
    if (!state.lastScreenName.empty() && !state.lastScreenClass.empty())
        LogEvent(state.lastScreenClass, state.lastScreenName, "", LOG);
}

void AnalyticsManager::LogException(const Error& ex) {
    LogException(ex.what(), Concat(ex.Where().file_name(), ":", ex.Where().line()));
}

void AnalyticsManager::LogException(const std::string& message, const std::string& stacktrace) {
    Init();
    if (!State().SentErrors.insert(stacktrace).second) return;
    AnalyticsProperties properties = {{"mess", message}, {"stack", stacktrace}};
    if (State().initOk) {
        AddCommonProperties(properties);
        properties["scene"] = TheWorld().ActiveSceneName();
        FanOut(&AnalyticsProvider::LogException, kExceptionEvent, properties);
    } else {
        properties["scene"] = TheWorld().ActiveSceneName();
        properties["bundle"] = TheAppInfo().identifier;
        AddCommonProperties(properties);
        AddPendingEvent(kExceptionEvent, std::move(properties), ERROR);
    }
}

AnalyticsManager::AttributionResult AnalyticsManager::LogAttribuitionData(const AttributionData* data) {
    if (!State().initOk) return kNotReady;
    if (!CheckVerboseValue(IMPORTANT)) return kNotVerboseEnough;
    if (!data) return kNoRecord;
    AnalyticsProperties properties = {{"action", "ADS_DATA"}};
    data->AddTo(properties);
    properties["bundle"] = TheAppInfo().identifier;
    FanOut(&AnalyticsProvider::LogEvent, "ADS", properties);
    return kSent;
}

void AnalyticsManager::AddPendingEvent(std::string_view name, std::string_view action, std::string_view label,
                                       enVerbose verbose) {
    AddPendingEvent(name, ActionAndLabel(action, label), verbose);
}

void AnalyticsManager::AddPendingEvent(std::string_view name, AnalyticsProperties keyValues,
                                       enVerbose verbose) {
    State().pendingMessages.push_back({std::string{name}, std::move(keyValues), verbose});
}

void AnalyticsManager::CheckForInit() {
    Analytics& state = State();
    state.providers = FrameworkMaster::Instance()->GetConfigData()->AnalyticsProviders;
    for (const auto& provider : state.providers) provider->ResetValues();
    if (state.initOk) return;
    RemoteConfigurationManger::OnValuesRefresh().Disconnect(&state);
    RemoteConfigurationManger::OnValuesRefresh().Connect(state, RefreshConfiguration);
}

Task<> AnalyticsManager::RefreshConfiguration() {
    for (const auto providers = State().providers; const auto& provider : providers)
        co_await provider->RefreshConfiguration();
    Init();
}

void AnalyticsManager::Init() {
    Analytics& state = State();
    if (state.initOk || std::ranges::none_of(state.providers, IsStarted)) return;
    TheLog().Written.Connect(state, ReportLoggedException);
    state.campaignId = ThePreferences().GetString(OrluxConstants::CAMPAIGN_ID_KEY);
    state.initOk = true;
    SendPendingEvents();
}

void AnalyticsManager::SendPendingEvents() {
    for (PendingEvent& event : std::exchange(State().pendingMessages, {}))
        LogEvent(event.name, std::move(event.parameters), event.verbose);
}

int AnalyticsManager::VerboseValue() {
    return RemoteValue<int>(PercVerboseKey);
}
bool AnalyticsManager::IsInitialized() {
    return State().initOk;
}
void AnalyticsManager::SetCampaignId(std::string id) {
    State().campaignId = std::move(id);
}
bool AnalyticsManager::LogEnable() const {
    return State().logEnable;
}
void AnalyticsManager::SetLogEnable(bool enable) {
    State().logEnable = enable;
}

}  // namespace ringlets
