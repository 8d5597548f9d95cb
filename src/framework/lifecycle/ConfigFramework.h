#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// Which managers start-up creates, and how the application is known to its services.
class ConfigFramework final : public Asset {
public:
    enum class Config { Disabled, DevelopOnly, Enabled };

    void Describe(Fields& fields) override;

    const std::string& GetPlatformAppID() const;
    const std::string& GetAdvName() const;
    /// Whether `LogView` asks for the debug overlay in this build.
    bool WantsLogView() const;

    bool Scene = true;
    bool Sound = true;
    bool UI = true;
    bool Event = true;
    bool Input = true;
    Config LogView = Config::DevelopOnly;
    bool Bridge = false;
    bool Tempo = false;
    bool Localization = false;
    bool Banner = false;
    bool Swipe = false;
    std::string App_Adv_Name;
    std::string App_Bundle = "APP_BUNDLE";
    std::string App_Id = "APP_ID";
    std::string Environment_Id_Test;        // blank: debug builds fetch no remote settings
    std::string Environment_Id_Production;  // the same for release builds
    std::vector<Ref<AnalyticsProvider>> AnalyticsProviders;
};

}  // namespace ringlets
