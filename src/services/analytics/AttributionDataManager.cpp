#include "services/analytics/AttributionDataManager.h"

#include "engine/core/ParseNumber.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridge/Bridge.h"

namespace ringlets {

namespace {

using OrluxConstants::CAMPAIGN_ID_KEY;
constexpr std::string_view DID_SEND_ATTRIBUTION_MSG = "CAMPAIGN_MSG";
constexpr std::string_view CAMPAIGN_DATA_KEY = "CAMPAIGN_DATA";
constexpr std::string_view kNotAttributed = "-1";
constexpr int kChecks = 3;
constexpr float kCheckInterval = 3;  // seconds

void Store(std::string_view key, std::string_view value) {
    ThePreferences().SetString(key, value);
    ThePreferences().Save();
}

void Settle() {
    ThePreferences().SetInt(DID_SEND_ATTRIBUTION_MSG, 1);
    ThePreferences().Save();
}

/// A stored id that is no number counts as absent.
std::string StoredCampaignId() {
    const std::string id = ThePreferences().GetString(CAMPAIGN_ID_KEY);
    return TryParseNumber<int>(id) ? id : "";
}

}  // namespace

void AttributionDataManager::OnCreate() {
    Singleton::OnCreate();
    const std::string id = StoredCampaignId();
    if (!IsTheInstance() || id == kNotAttributed || ThePreferences().GetInt(DID_SEND_ATTRIBUTION_MSG, -1) > 0)
        return;
    if (id.empty()) return AskBridge();

    if (const auto stored = GetDataFromJSON(ThePreferences().GetString(CAMPAIGN_DATA_KEY))) {
        Start(CheckAnalytics(stored));
    } else {
        TrySendBasicData(id);
    }
}

void AttributionDataManager::AskBridge() {
    Bridge::OnAttribuitionData().Connect(this, &AttributionDataManager::Bridge_OnAttribuitionData);
    Bridge::Instance()->GetAttributionID();
}

std::shared_ptr<AttributionData> AttributionDataManager::GetDataFromJSON(std::string_view data) {
    auto record = AttributionData::ForThisPlatform();
    if (const auto json = ParseJson(data); json && json->is_object()) {
        record->Read(*json);
        return record;
    }
    constexpr std::string_view kMember = "\"campaignId\":";
    const std::size_t start = data.find(kMember);
    if (start == std::string_view::npos) return nullptr;
    const std::string_view rest = data.substr(start + kMember.size());
    LogMessage("data=", rest);
    return record->SetCampaignId(rest.substr(0, rest.find_first_not_of("0123456789"))) ? record : nullptr;
}

void AttributionDataManager::Bridge_OnAttribuitionData(const std::string& json) {
    const auto dataToSend = GetDataFromJSON(json);
    if (!dataToSend) return;
    if (dataToSend->CampaignId() == kNotAttributed) {
        ThePreferences().SetString(CAMPAIGN_ID_KEY, kNotAttributed);
        return Settle();
    }
    Store(CAMPAIGN_DATA_KEY, json);
    if (!StoredCampaignId().empty()) return;
    Store(CAMPAIGN_ID_KEY, dataToSend->CampaignId());
    AnalyticsManager::SetCampaignId(dataToSend->CampaignId());
    Start(CheckAnalytics(dataToSend));
}

void AttributionDataManager::TrySendBasicData(const std::string& idCampaign) {
    const auto record = AttributionData::ForThisPlatform();
    record->SetCampaignId(idCampaign);
    Start(CheckAnalytics(record));
}

Routine AttributionDataManager::CheckAnalytics(std::shared_ptr<AttributionData> data) {
    for (int check = 1; check < kChecks && !AnalyticsManager::IsInitialized(); ++check)
        co_await Seconds(kCheckInterval);
    if (AnalyticsManager::LogAttribuitionData(data.get()) == AnalyticsManager::kSent) Settle();
}

}  // namespace ringlets
