/*
 * Holds the names that the scenes share as compile-time strings: scenes, transitions, files,
 * preference keys, character templates and analytics labels. Being inline, each constant has one
 * definition however many sources include the header. kCast joins the templates to their portrait
 * keys, so that code can walk over the characters instead of naming them one by one. The one value
 * that changes at run time is the Christmas switch, which is kept in AppState.
 */
#pragma once

#include <array>

#include "engine/core/AppState.h"

/// The names and limits that the game's scenes share.
namespace ringlets::Constants {

inline constexpr char SPLASH_SCENE_NAME[] = "Splash_Scene";
inline constexpr char SPLASH_SCENE_VIDEO[] = "Splash_Scene_AlwaysVideo";
inline constexpr char COVER_SCENE_NAME[] = "Cover_Scene";
inline constexpr char PLAY_SCENE_NAME[] = "Play_Scene";
inline constexpr char MAIN_SCENE_NAME[] = "Main_Scene";
// SceneResizer compares the active scene's name with this string to pick its fixed camera sizes.
// If the scene were renamed without it, the game scene would fall back to the general formula.
inline constexpr char GAME_SCENE_NAME[] = "Game_Scene";
inline constexpr char PHOTO_SCENE_NAME[] = "Photo_Scene";
inline constexpr char GALLERY_SCENE_NAME[] = "Gallery_Scene";
inline constexpr char END_SCENE_NAME[] = "End_Scene";
// The string is what counts, and it need not follow the constant's name: settings live in
// "Config_Scene".
inline constexpr char SETTINGS_SCENE_NAME[] = "Config_Scene";
inline constexpr char CREDITS_SCENE_NAME[] = "Credits_Scene";
inline constexpr char TOVARINE_STORE_SCENE_NAME[] = "TovarineStore";

inline constexpr char TransitionSipario[] = "TransitionSipario";
inline constexpr char TransitionVideo[] = "TransitionVideo";
inline constexpr char TransitionMainToGame[] = "TransitionMainToGame";
inline constexpr char TransitionEndVideo[] = "TransitionEndVideo";

inline constexpr char CHARACTER_MANAGER_NAME[] = "CharacterDataHandler";
// Also the length of kCast. Raising it without adding rows there still compiles, but leaves
// entries whose two pointers are null; lowering it below the number of rows does not compile.
inline constexpr int MAX_CHARACTER_NUMBER = 12;
inline constexpr char PATH_TO_USER_FILES[] = "SavedCharacters";
/// The gallery's index, in the data folder.
inline constexpr char CHARACTER_INDEX_FILE[] = "ALL_PG.json";
inline constexpr char TEMP_FILENAME[] = "tmp_pg";
inline constexpr char DISK_FULL_NOTIFICATION[] = "Couldn't save the character. Check your device's disk.";
inline constexpr char FREE_ACCESSORY_TAG[] = "FreeAccessory";
inline constexpr char Bundle_Identifier_Android[] = "com.pranvel.solvandrimenta";

// Preferences.
inline constexpr char FIRST_START[] = "Primo_Avvio";
// A key apart from FIRST_START: writing one leaves the other as it was.
inline constexpr char FIRST_TIME[] = "First_time_open_app";
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char END_VIDEO[] = "VideoFinale";
inline constexpr char MUSIC_ON_OFF[] = "MusicOnOff";
inline constexpr char SOUNDFX_ON_OFF[] = "SoundOnOff";

inline constexpr char XMAS_PATH[] = "xMas/";
/// The switch of the Christmas variant; assign to it to set it.
inline bool& IS_CHRISTMAS() {
    // The type is local, so no other code can ask AppState for it by name and share this entry by
    // accident. As the function is inline, the type is the same one in every source that includes
    // the header. The switch starts as false.
    struct Season {
        bool isChristmas = false;
    };
    return AppState<Season>().isChristmas;
}

// The characters' templates, and the preferences that are 1 once each has its place in the portrait.
inline constexpr char PREFAB_CHIRURGO[] = "PERSONAGGIO_CHIRURGO";
inline constexpr char PREFAB_ESTETISTA[] = "PERSONAGGIO_ESTETISTA";
inline constexpr char PREFAB_LADRO[] = "PERSONAGGIO_LADRO";
inline constexpr char PREFAB_MACELLAIO[] = "PERSONAGGIO_MACELLAIO";
inline constexpr char PREFAB_MAESTRA[] = "PERSONAGGIO_MAESTRA";
inline constexpr char PREFAB_METEO[] = "PERSONAGGIO_METEO";
inline constexpr char PREFAB_PILOTA[] = "PERSONAGGIO_PILOTA";
inline constexpr char PREFAB_TRAINER[] = "PERSONAGGIO_TRAINER";
inline constexpr char PREFAB_ORSO[] = "PERSONAGGIO_ORSO";
inline constexpr char PREFAB_CONIGLIO[] = "PERSONAGGIO_CONIGLIO";
inline constexpr char PREFAB_LAMA[] = "PERSONAGGIO_LAMA";
inline constexpr char PREFAB_LEONE[] = "PERSONAGGIO_LEONE";

// Up to PREF_TRAINER_OK the strings name other roles than the constants do: PREF_CHIRURGO_OK is
// "PrefClown". The last four match. A value stored under one string is not found under another, so
// changing a string loses the progress kept with it.
inline constexpr char PREF_CHIRURGO_OK[] = "PrefClown";
inline constexpr char PREF_ESTETISTA_OK[] = "PrefContorsionista";
inline constexpr char PREF_LADRO_OK[] = "PrefIllusionista";
inline constexpr char PREF_MACELLAIO_OK[] = "PrefLanciatoreColtelli";
inline constexpr char PREF_MAESTRA_OK[] = "PrefDomatrice";
inline constexpr char PREF_METEO_OK[] = "PrefChiromante";
inline constexpr char PREF_PILOTA_OK[] = "PrefBallerina";
inline constexpr char PREF_TRAINER_OK[] = "PrefForzuto";
inline constexpr char PREF_ORSO_OK[] = "PrefOrso";
inline constexpr char PREF_CONIGLIO_OK[] = "PrefConiglio";
inline constexpr char PREF_LAMA_OK[] = "PrefLama";
inline constexpr char PREF_LEONE_OK[] = "PrefLeone";

// One character's template and the preference key of its place in the portrait. Both point to
// constants above, which last for the whole run, so nothing here owns or frees them.
struct CastMember {
    const char* prefab;
    const char* portraitKey;
};

// Each row must join constants of the same character. The compiler cannot notice a mix-up, as both
// fields are plain strings, and the texts differ even in a right row: "PERSONAGGIO_LADRO" goes
// with "PrefIllusionista".
inline constexpr std::array<CastMember, MAX_CHARACTER_NUMBER> kCast{{
    {PREFAB_CHIRURGO, PREF_CHIRURGO_OK},
    {PREFAB_ESTETISTA, PREF_ESTETISTA_OK},
    {PREFAB_LADRO, PREF_LADRO_OK},
    {PREFAB_MACELLAIO, PREF_MACELLAIO_OK},
    {PREFAB_MAESTRA, PREF_MAESTRA_OK},
    {PREFAB_METEO, PREF_METEO_OK},
    {PREFAB_PILOTA, PREF_PILOTA_OK},
    {PREFAB_TRAINER, PREF_TRAINER_OK},
    {PREFAB_ORSO, PREF_ORSO_OK},
    {PREFAB_CONIGLIO, PREF_CONIGLIO_OK},
    {PREFAB_LAMA, PREF_LAMA_OK},
    {PREFAB_LEONE, PREF_LEONE_OK},
}};

// Analytics: screens, then events, actions and labels.
inline constexpr char ANALYTICS_SCREEN[] = "SCREEN";
// These labels are kept apart from the scene names: the credits are "Credits_Scene" above but
// "CREDIT_SCENE" here.
inline constexpr char ANALYTICS_LOGOSCENE[] = "LOGO_SCENE";
inline constexpr char ANALYTICS_VIDEOSCENE[] = "VIDEO_SCENE";
inline constexpr char ANALYTICS_COVERSCENE[] = "COVER_SCENE";
inline constexpr char ANALYTICS_MAINSCENE[] = "MAIN_SCENE";
inline constexpr char ANALYTICS_GAMESCENE[] = "GAME_SCENE";
inline constexpr char ANALYTICS_PHOTOSCENE[] = "PHOTO_SCENE";
inline constexpr char ANALYTICS_GALLERYSCENE[] = "GALLERY_SCENE";
inline constexpr char ANALYTICS_ENDSCENE[] = "END_SCENE";
inline constexpr char ANALYTICS_CONFIGSCENE[] = "CONFIG_SCENE";
inline constexpr char ANALYTICS_CREDITSCENE[] = "CREDIT_SCENE";
inline constexpr char ANALYTICS_EVENT_GAME[] = "EVT_GAME";
inline constexpr char ANALYTICS_EVENT_GEN_CHOSEN_CHARACTER[] = "CHOSEN_CHARACTER";
inline constexpr char ANALYTICS_EVENT_GEN_SAVE[] = "SAVE";
inline constexpr char ANALYTICS_EVENT_GEN_SAVE_1985[] = "SAVE_1985";
inline constexpr char ANALYTICS_EVENT_GEN_SHARE[] = "SHARE";
inline constexpr char ANALYTICS_EVENT_GEN_COMPLETE[] = "COMPLETE";
inline constexpr char ANALYTICS_EVENT_GEN_RESET[] = "RESET";
inline constexpr char ANALYTICS_EVENT_TOOL[] = "TOOL";
inline constexpr char ANALYTICS_EVENT_TOOL_CANNON[] = "Cannon";
inline constexpr char ANALYTICS_EVENT_TOOL_GLITTER[] = "Glitter";
inline constexpr char ANALYTICS_EVENT_TOOL_HAT[] = "Hat";
inline constexpr char ANALYTICS_EVENT_TOOL_SHOVER[] = "Shover";
inline constexpr char ANALYTICS_EVENT_TOOL_ELECTRICITY[] = "Electricity";

}  // namespace ringlets::Constants
