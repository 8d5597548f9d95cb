/*
 * Gathers fixed names, setting keys and screen ratios as compile-time constants, beside three
 * texts that are looked up at run time.
 */
#pragma once

#include <string>

/// The names and keys that start-up shares with the rest of the application.
namespace ringlets::OrluxConstants {

// `inline` gives each array one definition, shared by all files that include this header.
inline constexpr char SceneManagerName[] = "SceneManager";
inline constexpr char AppEventsManager[] = "AppEventsManager";
inline constexpr char RemoteConfigurationManager[] = "RemoteConfigurationManager";
inline constexpr char BridgeName[] = "Bridge";
inline constexpr char AttributionManagerName[] = "AttributionManager";
inline constexpr char SoundManagerName[] = "SoundManager";
inline constexpr char UIManagerName[] = "UIManager";
inline constexpr char LocalizationManagerName[] = "LocalizationManager";
inline constexpr char EventManagerName[] = "EventManager";
inline constexpr char InputManagerName[] = "InputManager";
inline constexpr char TimeManagerName[] = "TimeManager";
inline constexpr char SwipeManagerName[] = "SwipeManager";
inline constexpr char BannerManagerName[] = "BannerManager";

inline constexpr float SIZE_4_3 = 1.3333334f;
// Slightly under 16 / 9, which is about 1.778. `FindFinalCoord` divides by the difference of the
// two ratios, so they must never be equal.
inline constexpr float SIZE_16_9 = 1.775f;

// A localization key, not a text to show: `AssetBundleManager` passes it to `Localized`.
inline constexpr char NoConnection[] = "noconnessione";
// The text often differs from its constant's name, as "plus_UI_active" does from
// `IsPlusUIActiveKey`; search for both when tracing a key.
inline constexpr char Pref_ShowAdv[] = "pref_show_adv";
inline constexpr char PREF_CPU_POWER[] = "CPU_POWER";
inline constexpr char ApplicationVersion[] = "ApplicationVersion";
inline constexpr char CurrentAnalyticsPerc[] = "CurrentAnalyticsPerc";
inline constexpr char IsAnalyticsEventOn[] = "IsAnalyticsEventOn";
inline constexpr char IsAnalyticsExceptionOn[] = "IsAnalyticsExceptionOn";
inline constexpr char TrackAttributedUsersAnalytics[] = "track_attributed_users";
inline constexpr char CAMPAIGN_ID_KEY[] = "CAMPAIGN_ID";
inline constexpr char IsPlusUIActiveKey[] = "plus_UI_active";
inline constexpr char SceneTovarineName[] = "TovarineStore";

// The maker's links and support address. They are settings, and empty by default.
std::string Tovarineapp_Privacy_Policy();
std::string Tovarineapp_Terms_Of_Use();
std::string Tovarineapp_Mail();

}  // namespace ringlets::OrluxConstants
