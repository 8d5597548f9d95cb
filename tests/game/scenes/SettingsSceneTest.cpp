/*
 * Tests the settings scene around its reset question. The setup seeds preferences and files, loads
 * the scene, switches the music off and leaves the question open, so each test starts by
 * confirming, cancelling or leaving. The results are read from preferences, files, the music bus,
 * opened links and the panels that remain.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "framework/panels/PanelBase.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/Constants.h"
#include "game/scenes/settings/SettingsButtons.h"
#include "services/rating/UserRatingHandler.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

/// The settings of a game with a filled place, a pending one, a saved character and the music off.
class SettingsSceneTest : public GameTest {
protected:
    void SetUp() override {
        for (const char* key : {"PrefLeone", "Tutorial", "Primo_Avvio"}) ThePreferences().SetInt(key, 1);
        // The files are in place before the scene loads, and their content does not matter, as the
        // tests check just whether they exist.
        Files::MakeFolder(data / "SavedCharacters");
        TheFiles().WriteText(data / "SavedCharacters/Pg__1.bytes", "");
        TheFiles().WriteText(data / "ALL_PG.json", "{}");
        Load("Config_Scene");
        CharacterDataHandler::Instance()->SetCurrentPref("PrefOrso");
        // The order matters: the question holds the other buttons once it is open, so the music
        // has to be switched off first.
        Play("tap \"Music rope/Load\"\ntap \"Reset rope/Load\"\nwait 1");
    }

    const Path data = TheFiles().DataFolder();
};

TEST_F(SettingsSceneTest, AResetWipesTheProgressAndSwitchesSoundOn) {
    EXPECT_EQ(TheAudio().BusVolume(kMusicBus), 0);
    Play("tap Ok\nwait 1\nexpect pref PrefLeone 0\nexpect pref Tutorial 0\nexpect pref Primo_Avvio 1");
    EXPECT_TRUE(std::filesystem::is_empty(data / "SavedCharacters"));
    EXPECT_FALSE(Files::Exists(data / "ALL_PG.json"));
    EXPECT_EQ(CharacterDataHandler::Instance()->GetCurrentPref(), "");
    EXPECT_EQ(TheAudio().BusVolume(kMusicBus), 1);
    EXPECT_TRUE(FindComponent<ButtonOnOff>()->getState());
    // One tap turns the music off again, so the button follows the state after the reset and not
    // the one before it.
    Play("tap \"Music rope/Load\"\nexpect pref MusicOnOff 0");
}

TEST_F(SettingsSceneTest, TheQuestionHoldsTheWaysOutUntilItIsCancelled) {
    TheSettings().Set("webSiteUrl", "https://example.org/");
    // Sent directly, since the question covers the buttons. The scene must not change.
    Post(EventBase::evSettingsCredits);
    Play(
        "wait 5\nexpect scene Config_Scene\ntap Cancel\nwait 1\nexpect pref PrefLeone 1\nexpect file "
        "ALL_PG.json");
    Play("expect no link /\ntap \"Web site rope/Load\"\nexpect link example.org");
}

TEST_F(SettingsSceneTest, TheRatingButtonOpensOneStorePage) {
    UserRatingHandler::Instance();  // there once anything has been played, and it hears the button too
    Play("tap Cancel\nwait 1\ntap \"Rate rope/Load\"\nwait 1");
    EXPECT_THAT(driver.OpenedLinks(),
                testing::ElementsAre(Concat("market://details?id=", Constants::Bundle_Identifier_Android)));
}

TEST_F(SettingsSceneTest, TheQuestionDoesNotOutliveTheScene) {
    Play("back\nuntil scene Cover_Scene\nexpect pref PrefLeone 1");
    // The panel must go with its scene and not stay on top of the cover.
    EXPECT_FALSE(FindComponent<PanelBase>());
}

}  // namespace

}  // namespace ringlets
