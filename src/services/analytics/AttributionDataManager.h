#pragma once

#include <memory>

#include "framework/lifecycle/Singleton.h"
#include "services/analytics/AttributionData.h"

namespace ringlets {

/// Learns once which campaign the installation came from, and reports it until the report has gone out.
class AttributionDataManager final : public Singleton<AttributionDataManager> {
public:
    void OnCreate() override;

    /// None when the text neither parses nor holds a campaign id.
    static std::shared_ptr<AttributionData> GetDataFromJSON(std::string_view data);

private:
    void Bridge_OnAttribuitionData(const std::string& json);
    void AskBridge();
    void TrySendBasicData(const std::string& idCampaign);
    Routine CheckAnalytics(std::shared_ptr<AttributionData> data);
};

}  // namespace ringlets
