#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// Which managers start-up creates.
class Data_InitManager : public Asset {
public:
    enum class Config { Disabled, DevelopOnly, Enabled };

    void Describe(Fields& fields) override;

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
};

/// The managers' switches, and how the application is known to its services.
class ConfigFramework final : public Data_InitManager {
public:
    void Describe(Fields& fields) override;

    const std::string& GetPlatformAppID() const;
    const std::string& GetAdvName() const;

    std::string App_Adv_Name;
    std::string App_Bundle = "APP_BUNDLE";
    std::string App_Id = "APP_ID";
    std::string Environment_Id_Test;        // blank: debug builds fetch no remote settings
    std::string Environment_Id_Production;  // the same for release builds
    std::vector<Ref<AnalyticsProvider>> AnalyticsProviders;
};

/// An environment of the remote settings service, as an authoring tool lists it.
struct RemoteEnvironment {
    std::string name;
    std::string id;
};

/// Tells an authoring tool that a text is a bundle identifier.
struct BundleIDAttribute {};

}  // namespace ringlets
