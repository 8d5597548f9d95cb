/*
 * Follows the player through the scenes around the makeover with scripted taps, checking which
 * scene comes up, what the parental gate holds back and how the theme behaves. Preferences are
 * stored before a scene loads, since the scene acts on them as it starts. The last test runs on
 * the online fixture and serves its settings before booting.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "framework/scenes/SceneManager.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/scenes/BaseSceneController.h"
#include "services/OnlineTest.h"
#include "support/Gate.h"

namespace ringlets {

namespace {

using HomeScenesTest = GameTest;
using OnlineHomeTest = OnlineTest;

TEST_F(HomeScenesTest, TheLogoAppliesTheStoredSwitches) {
    ThePreferences().SetInt("MusicOnOff", 0);
    Load("Splash_Scene");
    EXPECT_EQ(TheAudio().BusVolume(kMusicBus), 0);
    EXPECT_EQ(TheAudio().BusVolume(kEffectsBus), 1);
}

TEST_F(HomeScenesTest, TheLogoWaitsForAnOpenGateAndThenLeavesOnce) {
    Load("Splash_Scene");
    BaseSceneController::ShowKidsControl();
    // While the gate is open, the five seconds pass without Skip appearing; it comes only after
    // the right key.
    Play("wait 5\nexpect no object Skip");
    Play(TapTheRightKey() + "\nwait 4\nexpect object Skip\nexpect scene Splash_Scene");
}

TEST_F(HomeScenesTest, TheSettingsLieBehindTheGate) {
    Load("Cover_Scene");
    // Closing the gate unanswered must leave the player on the cover, so the settings are tapped a
    // second time for the right key.
    Play("tap Settings\nwait 1\ntap Close\nwait 5\nexpect scene Cover_Scene\ntap Settings\nwait 1");
    Play(TapTheRightKey() + "\nuntil scene Config_Scene");
}

TEST_F(HomeScenesTest, TheThemeTakesItsMakeoverArrangementUntilTheGallery) {
    const auto isMenuTheme = [] { return MainThemeHandler::Instance()->CheckMainThemeActive(); };
    ThePreferences().SetInt("Tutorial", 1);
    Load("Main_Scene");
    Play("expect sound music/theme\nwait 1\ntap Wall/Clown\nuntil scene Game_Scene");
    EXPECT_FALSE(isMenuTheme());
    Play("tap PhotoCorner\nuntil scene Photo_Scene\ntap Shutter\nwait 1.5\ntap Accept");
    EXPECT_FALSE(isMenuTheme());
    Play("until scene Gallery_Scene\nexpect no sound music/theme");
    // The menu arrangement is already back in the gallery, although the theme itself is silent
    // there.
    EXPECT_TRUE(isMenuTheme());
}

TEST_F(OnlineHomeTest, ARemoteSettingMakesTheHubTheHome) {
    ServeSettings(R"({"plus_UI_active": true})");
    ThePreferences().SetInt("Primo_Avvio", 1);
    ASSERT_TRUE(Boot());
    Load("Splash_Scene");
    // Going back from the choice scene must also lead to the hub.
    Play(
        "until scene Play_Scene\nwait 1\ntap Pulse/Play\nuntil scene Main_Scene\nback\nuntil scene "
        "Play_Scene");
}

}  // namespace

}  // namespace ringlets
