#include "services/analytics/AmplitudeUtils.h"

#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "services/remote_config/CloudServices.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

constexpr std::string_view PercEventKey = "analytics_perc_event";
constexpr std::string_view PercEventExceptionKey = "analytics_perc_exception";
constexpr std::string_view SessionIDKey = "AmplitudeSessionIDKey";
constexpr char Platform[] = "Android";
constexpr char kPropertiesMember[] = "event_properties";

/// Apart from the game's generator, so that sampling never changes a replay.
struct SamplingRandom : RandomGenerator {
    SamplingRandom() { Seed(static_cast<std::uint64_t>(TheClock().UnixTime() * 1e6)); }
};

void Draw(int percentage, std::string_view decisionKey) {
    ThePreferences().SetInt(decisionKey, percentage >= AppState<SamplingRandom>().Range(1, 101));
}

}  // namespace

std::string BatchData::ToJson() const {
    Json body = {{"api_key", api_key}, {"events", events}};
    for (Json& record : body["events"]) {
        record[kPropertiesMember] = ParseJson(AsString(record[kPropertiesMember])).value_or(Json::object());
    }
    return JsonText(body);
}

bool AmplitudeUtils::RefreshConfiguration(bool& isAnalyticsEventEnabled, bool& isAnalyticsExceptionEnabled) {
    using namespace OrluxConstants;
    Preferences& preferences = ThePreferences();
    Draw(RemoteValue<int>(PercEventExceptionKey), IsAnalyticsExceptionOn);
    if (const int percentage = RemoteValue<int>(PercEventKey);
        percentage != preferences.GetInt(CurrentAnalyticsPerc, -1)) {
        preferences.SetInt(CurrentAnalyticsPerc, percentage);
        Draw(percentage, IsAnalyticsEventOn);
    }
    isAnalyticsExceptionEnabled = preferences.GetInt(IsAnalyticsExceptionOn) > 0;
    isAnalyticsEventEnabled = preferences.GetInt(IsAnalyticsEventOn) > 0;
    return isAnalyticsEventEnabled;
}

std::string AmplitudeUtils::GetSessionID() {
    return LastingIdentifier(SessionIDKey);
}

Json AmplitudeUtils::MakeRecord(const std::string& evt, const AnalyticsProperties& parameters) {
    return {{"event_type", evt},
            {"device_id", GetSessionID()},
            {"platform", Platform},
            {"app_version", TheAppInfo().version},
            {"language", TheAppInfo().systemLanguage},
            {kPropertiesMember, JsonText(parameters)}};
}

AnalyticsProperties AsTexts(const AnalyticsProperties& properties) {
    AnalyticsProperties texts = Json::object();
    for (const auto& [key, value] : properties.items())
        texts[key] = value.is_boolean() ? Concat(AsBool(value)) : AsString(value);
    return texts;
}

}  // namespace ringlets
