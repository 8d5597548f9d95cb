/*
 * Prepares the application while the start-up scene is showing: stored sound switches are applied,
 * the folder for characters is made and the version is written out. The components do not depend
 * on one another.
 */
#include "game/scenes/splash/StartUpChecks.h"

#include "engine/audio/Audio.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/utility/Utility.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

void ApplySwitch(std::string_view key, std::string_view bus) {
    // A switch that was never stored leaves its bus at the volume it has.
    if (!ThePreferences().HasKey(key)) return;
    // Clamped, so a stored 2 still means full volume and a negative number silence.
    TheAudio().SetBusVolume(bus, Clamp01(static_cast<float>(ThePreferences().GetInt(key, 1))));
}

}  // namespace

void CheckMusic::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    ApplySwitches();
}

Task<> CheckMusic::ApplySwitches() {
    while (!TheAudio().AreBanksLoaded()) co_await Utility::TaskYield();
    ApplySwitch(Constants::MUSIC_ON_OFF, kMusicBus);
    ApplySwitch(Constants::SOUNDFX_ON_OFF, kEffectsBus);
}

void CheckUserDirectory::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!Files::MakeFolder(Path{TheFiles().DataFolder()} / Constants::PATH_TO_USER_FILES)) {
        // A failure is logged and the start-up goes on.
        LogWarning("The folder of saved characters could not be made");
    }
}

void ShowVersion::Describe(Fields& fields) {
    fields("textVersion", textVersion);
}

void ShowVersion::OnFirstFrame() {
    textVersion->text = "Ver " + TheAppInfo().version;
}

}  // namespace ringlets
