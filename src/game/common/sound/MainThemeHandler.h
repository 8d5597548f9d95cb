#pragma once

#include "framework/lifecycle/Singleton.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

/// The one theme that plays through the whole game, in its menu or its makeover arrangement, and the
/// snapshots that set its level in each kind of scene.
class MainThemeHandler final : public Singleton<MainThemeHandler> {
public:
    void Describe(Fields& fields) override;

    /// Starts the menu arrangement, or glides to it.
    void PlayMaintheme();
    void StopMaintheme();
    void RestartMainTheme();
    void PlayGametheme();
    void StopGametheme();
    /// For the scenes that can follow the makeover: brings the menu arrangement and snapshot back.
    void ReturnToMenu();
    /// Whether the menu arrangement was the last one asked for.
    bool CheckMainThemeActive() const { return currentParamValue == kMenu; }

    void ActivateSnapshotMenu() { ActivateOnly(SnapshotMenu); }
    void ActivateSnapshotIngame() { ActivateOnly(SnapshotInGame); }
    void ActivateSnapshotSettings() { ActivateOnly(SnapshotSettings); }

    /// Glides the theme's parameter from the last value asked for to `target`, one unit a second.
    void SetCoroutine(float target);

private:
    // Values of the theme's parameter.
    static constexpr float kStopped = -1, kMakeover = 1, kMenu = 2;

    void ActivateOnly(const Ref<SingleSoundHandler>& snapshot);
    Routine FadeMusic(float start, float target);

    Ref<ParamSoundHandler> Maintheme;
    Ref<SingleSoundHandler> SnapshotInGame, SnapshotMenu, SnapshotSettings;
    float currentParamValue = kStopped;
    bool isThemeActive = false;
    RoutineHandle FadeRef;
};

}  // namespace ringlets
