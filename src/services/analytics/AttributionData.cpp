#include "services/analytics/AttributionData.h"

#include "engine/core/ParseNumber.h"
#include "engine/platform/AppInfo.h"

namespace ringlets {

namespace {

template <class Integer>
void ReadInteger(const Json& json, std::string_view name, Integer& field) {
    field = TryParseNumber<Integer>(AsString(Member(json, name))).value_or(field);
}

void AddKnown(AnalyticsProperties& properties, const char* name, const std::string& text) {
    if (!text.empty()) properties[name] = text;
}

void AddKnown(AnalyticsProperties& properties, const char* name, std::int64_t number) {
    if (number > 0) properties[name] = number;
}

}  // namespace

std::shared_ptr<AttributionData> AttributionData::ForThisPlatform() {
    if (TheAppInfo().platform == RuntimePlatform::Android) return std::make_shared<AttributionDataAndroid>();
    return std::make_shared<AttributionData>();
}

bool AttributionData::SetCampaignId(std::string_view id) {
    const auto number = TryParseNumber<int>(id);
    campaignId = number.value_or(campaignId);
    return number.has_value();
}

void AttributionData::Read(const Json& json) {
    conversionType = AsString(Member(json, "conversionType"));
    ReadInteger(json, "adId", adId);
    ReadInteger(json, "campaignId", campaignId);
    ReadInteger(json, "keywordId", keywordId);
    ReadInteger(json, "adGroupId", adGroupId);
    countryOrRegion = AsString(Member(json, "countryOrRegion"));
    attribution = AsBool(Member(json, "attribution"));
    ReadInteger(json, "orgId", orgId);
}

void AttributionData::AddTo(AnalyticsProperties& properties) const {
    AddKnown(properties, "cType", conversionType);
    AddKnown(properties, "adId", adId);
    AddKnown(properties, "campaignId", campaignId);
    AddKnown(properties, "keywordId", keywordId);
    AddKnown(properties, "adGroupId", adGroupId);
    AddKnown(properties, "region", countryOrRegion);
    if (attribution) properties["attributed"] = true;
    AddKnown(properties, "orgId", orgId);
}

std::string AttributionData::ToString() const {
    AnalyticsProperties properties = Json::object();
    AddTo(properties);
    return JsonText(properties, 0);
}

void AttributionDataAndroid::Read(const Json& json) {
    AttributionData::Read(json);
    source = AsString(Member(json, "source"));
    medium = AsString(Member(json, "medium"));
    campaignid = AsString(Member(json, "campaignid"));
    keywords = AsString(Member(json, "keywords"));
    adnetwork = AsString(Member(json, "adnetwork"));
    ReadInteger(json, "clicktime", clicktime);
    ReadInteger(json, "installtime", installtime);
}

void AttributionDataAndroid::AddTo(AnalyticsProperties& properties) const {
    AddKnown(properties, "source", source);
    AddKnown(properties, "medium", medium);
    AddKnown(properties, "campaignId", campaignid);
    AddKnown(properties, "keywords", keywords);
    AddKnown(properties, "adNetwork", adnetwork);
    AddKnown(properties, "clickTime", clicktime);
    AddKnown(properties, "installTime", installtime);
}

}  // namespace ringlets
