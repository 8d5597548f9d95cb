#pragma once

#include <string>
#include <string_view>

#include "engine/core/AppState.h"

namespace ringlets {

enum class RuntimePlatform { Android, IPhone };

/// What the application knows about itself and its device.
struct AppInfo {
    /// The one place of the game's name, for the texts that come before there is an application.
    static constexpr std::string_view kProductName = "Ringlets";

    std::string productName{kProductName};
    std::string identifier = "com.pranvel.solvandrimenta";
    std::string version = BuiltVersion();
    bool isDebugBuild = IsBuiltForDebugging();
    /// Links, form fields and tags are those of the Android game on every host.
    RuntimePlatform platform = RuntimePlatform::Android;
    /// An English name such as "Italian" or "ChineseTraditional", or "Unknown".
    std::string systemLanguage = "English";
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";

private:
    static std::string BuiltVersion();
    static bool IsBuiltForDebugging();
};

inline AppInfo& TheAppInfo() {
    return AppState<AppInfo>();
}

/// The name of a locale's language: "pt_BR" gives "Portuguese".
std::string LanguageOfLocale(std::string_view locale);
/// The name of the language that the player chose for the device.
std::string DeviceLanguage();

}  // namespace ringlets
