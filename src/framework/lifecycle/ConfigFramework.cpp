/*
 * Lists the configuration's fields for the engine and answers the few questions that depend on
 * platform, build type or blank values.
 */
#include "framework/lifecycle/ConfigFramework.h"

#include "engine/core/Strings.h"
#include "engine/platform/AppInfo.h"

namespace ringlets {

void Data_InitManager::Describe(Fields& fields) {
    fields("Scene", Scene);
    fields("Sound", Sound);
    fields("UI", UI);
    fields("Event", Event);
    fields("Input", Input);
    fields("LogView", LogView);
    fields("Bridge", Bridge);
    fields("Tempo", Tempo);
    fields("Localization", Localization);
    fields("Banner", Banner);
    fields("Swipe", Swipe);
}

// With `DevelopOnly`, a debug build gets the overlay and a release build does not.
bool Data_InitManager::WantsLogView() const {
    return LogView == Config::Enabled || (LogView == Config::DevelopOnly && TheAppInfo().isDebugBuild);
}

void ConfigFramework::Describe(Fields& fields) {
    // The base lists its switches first; without this call they would be missing from the
    // description.
    Data_InitManager::Describe(fields);
    fields("App_Adv_Name", App_Adv_Name);
    fields("App_Bundle", App_Bundle);
    fields("App_Id", App_Id);
    fields("Environment_Id_Test", Environment_Id_Test);
    fields("Environment_Id_Production", Environment_Id_Production);
    fields("AnalyticsProviders", AnalyticsProviders);
}

const std::string& ConfigFramework::GetPlatformAppID() const {
    return TheAppInfo().platform == RuntimePlatform::Android ? App_Bundle : App_Id;
}

const std::string& ConfigFramework::GetAdvName() const {
    // A name of only spaces counts as blank, but any other is returned untrimmed.
    return Trim(App_Adv_Name).empty() ? App_Bundle : App_Adv_Name;
}

}  // namespace ringlets
