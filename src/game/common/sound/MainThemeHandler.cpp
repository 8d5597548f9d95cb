/*
 * Runs the main theme as one sound whose parameter moves between kMenu and kMakeover.
 * PlayMaintheme starts the sound when it is not active; once it is, the play calls and
 * StopGametheme just start a fade. With isThemeActive false, the game theme's calls do nothing.
 */
#include "game/common/sound/MainThemeHandler.h"

namespace ringlets {

void MainThemeHandler::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("Maintheme", Maintheme);
    fields("SnapshotInGame", SnapshotInGame);
    fields("SnapshotMenu", SnapshotMenu);
    fields("SnapshotSettings", SnapshotSettings);
}

void MainThemeHandler::PlayMaintheme() {
    if (isThemeActive) return SetCoroutine(kMenu);
    currentParamValue = kMenu;
    Maintheme->SetParam(kMenu);
    Maintheme->PlaySound();
    isThemeActive = true;
}

void MainThemeHandler::StopMaintheme() {
    currentParamValue = kStopped;
    Maintheme->StopSound();
    isThemeActive = false;
}

void MainThemeHandler::RestartMainTheme() {
    // Stopping first clears isThemeActive, so PlayMaintheme starts the sound afresh instead of
    // fading it.
    StopMaintheme();
    ActivateSnapshotMenu();
    PlayMaintheme();
}

void MainThemeHandler::PlayGametheme() {
    if (isThemeActive) SetCoroutine(kMakeover);
}

void MainThemeHandler::StopGametheme() {
    if (isThemeActive) SetCoroutine(kMenu);
}

void MainThemeHandler::ReturnToMenu() {
    if (CheckMainThemeActive()) return;
    StopGametheme();
    ActivateSnapshotMenu();
    PlayMaintheme();
}

void MainThemeHandler::ActivateOnly(const Ref<SingleSoundHandler>& snapshot) {
    for (const auto& other : {SnapshotInGame, SnapshotMenu, SnapshotSettings}) {
        if (other != snapshot) other->StopSound();
    }
    snapshot->PlaySound();
}

void MainThemeHandler::SetCoroutine(float target) {
    // The earlier fade has to end, or two routines would set the parameter in the same frames.
    Stop(FadeRef);
    FadeRef = Start(FadeMusic(currentParamValue, target));
    currentParamValue = target;
}

Routine MainThemeHandler::FadeMusic(float start, float target) {
    for (float value = start; value != target; co_await NextFrame{}) {
        // The step is the frame's time, so the parameter moves by one unit a second; it must land
        // exactly on the target for the loop to end.
        value = MoveTowards(value, target, DeltaTime());
        Maintheme->SetParam(value);
    }
    Maintheme->SetParam(target);
}

}  // namespace ringlets
