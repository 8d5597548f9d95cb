/*
 * Runs the parents' settings scene, where button events arrive in OnEvent, which plays a click and
 * then changes a switch, asks a question or leaves the scene. A sound switch lives in two places,
 * the volume of its bus and a stored preference, and SetSwitch writes both together. A reset
 * passes from AskToReset to the panel's answer, then to ResetPrefs and last to CloseQuestion. Poc
 * is the state they share: while it is set a question is open, and OnEvent turns away the events
 * that would clash with it.
 */
#include "game/scenes/settings/ControllerConfigScene.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/UIManager.h"
#include "framework/scenes/SceneManager.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridge/Bridge.h"

namespace ringlets {

namespace {

// Leaves the preferences unsaved, so that a caller can change several and then call Save once, as
// ResetPrefs does.
void SetSwitch(std::string_view key, std::string_view bus, bool isOn) {
    TheAudio().SetBusVolume(bus, isOn ? 1 : 0);
    ThePreferences().SetInt(key, isOn ? 1 : 0);
}

void FlipSwitch(std::string_view key, std::string_view bus) {
    // A switch that was never stored counts as 1, so its first flip turns the sound off: 1 != 1 is
    // false, which sets the volume and the preference to 0. The next flip reads 0 and turns it on
    // again.
    SetSwitch(key, bus, ThePreferences().GetInt(key, 1) != 1);
    ThePreferences().Save();
}

/// The index goes first, so that an interrupted reset leaves no entry without its files.
bool DeleteSavedCharacters() {
    const Path data = TheFiles().DataFolder();
    // If the index cannot be removed, the files stay as well, so the index that remains still has
    // them.
    if (!TheFiles().Remove(data / Constants::CHARACTER_INDEX_FILE)) return false;
    std::error_code error;
    // With an error code, remove_all reports a file system failure here instead of throwing, and a
    // folder that is already missing is no error.
    std::filesystem::remove_all(data / Constants::PATH_TO_USER_FILES, error);
    // MakeFolder stands before the test of the error, so the folder is made again even when the
    // removal failed part of the way.
    return Files::MakeFolder(data / Constants::PATH_TO_USER_FILES) && !error;
}

void OpenWebSite() {
    // Without an address in the settings the button does nothing beyond its sound.
    if (const std::string url = TheSettings().Get("webSiteUrl"); !url.empty()) OpenUrl(url);
}

}  // namespace

void ControllerConfigScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("GenericAudio", GenericAudio);
}

void ControllerConfigScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_CONFIGSCENE, Constants::ANALYTICS_SCREEN);
    MainThemeHandler::Instance()->ActivateSnapshotSettings();
}

void ControllerConfigScene::Register() {
    BaseSceneController::Register();
    // The lamp and the way back are heard for their click alone: OnEvent has no branch for them.
    Listen(EventGame::evGoToTovarineStore, EventGame::evLampConfig, EventBase::evMusicOnOff,
           EventBase::evSoundOnOff, EventBase::evSettingsReset, EventBase::evRateGame,
           EventBase::evSettingsCredits, EventBase::evBackToPrevious);
}

void ControllerConfigScene::Unregister() {
    BaseSceneController::Unregister();
    // The panel's answers call back into this controller, so an open question is hidden when the
    // controller stops listening, except while the application quits.
    if (!TheApplication().IsQuitting()) CloseQuestion();
}

void ControllerConfigScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    const bool waitsForAnswer = event == EventBase::evSettingsCredits ||
                                event == EventGame::evGoToTovarineStore ||
                                event == EventBase::evSettingsReset;
    // A second reset would overwrite Poc and leave the first panel with nothing to hide it. The
    // sound switches and the rating still work behind an open question.
    if (Poc && waitsForAnswer) return;

    GenericAudio->PlaySound();
    if (event == EventBase::evMusicOnOff) {
        FlipSwitch(Constants::MUSIC_ON_OFF, kMusicBus);
    } else if (event == EventBase::evSoundOnOff) {
        FlipSwitch(Constants::SOUNDFX_ON_OFF, kEffectsBus);
    } else if (event == EventBase::evSettingsReset) {
        AskToReset();
    } else if (event == EventBase::evSettingsCredits) {
        SceneManager::Instance()->LoadScene(Constants::CREDITS_SCENE_NAME, Constants::TransitionSipario,
                                            true);
    } else if (event == EventGame::evGoToTovarineStore) {
        OpenWebSite();
    } else if (event == EventBase::evRateGame) {
        Bridge::Instance()->ShowStoreView(
            Concat("market://details?id=", Constants::Bundle_Identifier_Android));
    }
}

void ControllerConfigScene::AskToReset() {
    Poc = UIManager::Instance()->CreatePanel(PanelType::Type::PanelOkCancel);
    Poc->SetText(Localized("reset_app_domanda"));
    // Both buttons share this answer and are told apart by the response. Anything but YES just
    // closes the question.
    const auto answer = [this](PossibleResponses response, const Ref<PanelBase>&) {
        if (response == PossibleResponses::YES) {
            AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME, Constants::ANALYTICS_EVENT_GEN_RESET,
                                       "reset", AnalyticsManager::LOG);
            ResetPrefs();
        }
        CloseQuestion();
    };
    Poc->SetButtonsClickActions(this, answer, answer);
}

void ControllerConfigScene::CloseQuestion() {
    // Poc is emptied before the panel is hidden, so a repeated call finds nothing to do, and
    // OnEvent accepts the blocked events again.
    if (const Ref<PanelBase> panel = std::exchange(Poc, nullptr)) panel->Hide();
}

void ControllerConfigScene::ResetPrefs() {
    // The switches on screen answer this by showing "on". They do so through SetState, which posts
    // nothing, so no flip comes back to undo the two values set below.
    Post(EventBase::evResetButtonsMusic);
    SetSwitch(Constants::MUSIC_ON_OFF, kMusicBus, true);
    SetSwitch(Constants::SOUNDFX_ON_OFF, kEffectsBus, true);
    for (const Constants::CastMember& member : Constants::kCast)
        ThePreferences().SetInt(member.portraitKey, 0);
    ThePreferences().SetInt(Constants::TUTORIAL, 0);
    // Saved before the files are touched, so a failed deletion, which is merely logged, does not
    // cost the reset of the preferences.
    ThePreferences().Save();
    CharacterDataHandler::Instance()->FlushCurrentPref();
    if (!DeleteSavedCharacters()) LogWarning("The saved characters could not all be deleted");
}

}  // namespace ringlets
