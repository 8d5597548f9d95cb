#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// The advertising campaign that an installation came from.
struct AttributionData {
    /// A new record of the running platform's kind.
    static std::shared_ptr<AttributionData> ForThisPlatform();
    virtual ~AttributionData() = default;

    std::string CampaignId() const { return std::to_string(campaignId); }
    /// False, and nothing changes, when the text is not a 32-bit decimal integer.
    bool SetCampaignId(std::string_view id);

    /// Members are matched by their exact names; a field without one keeps its value.
    virtual void Read(const Json& json);
    /// Adds what is known to the properties of the attribution event.
    virtual void AddTo(AnalyticsProperties& properties) const;
    std::string ToString() const;

    std::string conversionType;
    int adId = -1;
    int campaignId = -1;
    int keywordId = -1;
    int adGroupId = -1;
    std::string countryOrRegion;
    bool attribution = false;
    int orgId = -1;
};

/// What the Android plug-in reports. Only the base's integer decides whether there was a campaign.
struct AttributionDataAndroid final : AttributionData {
    std::string CampaignId() const { return campaignid; }
    void SetCampaignId(std::string id) { campaignid = std::move(id); }

    void Read(const Json& json) override;
    void AddTo(AnalyticsProperties& properties) const override;

    std::string source;
    std::string medium;
    std::string campaignid;
    std::string keywords;
    std::string adnetwork;
    std::int64_t clicktime = -1;
    std::int64_t installtime = -1;
};

}  // namespace ringlets
