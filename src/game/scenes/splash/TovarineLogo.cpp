/*
 * Plays the maker's logo and then leaves for the home scene, in three stages. SplashObject calls
 * PlayLogoAnimation, and the end of the animation moves the stage from Playing to WaitingForGate.
 * If no parental gate is open the scene changes at once; otherwise the next gate event changes it.
 * StartNewSceneAsync sets Leaving, after which neither path can start a second change.
 */
#include "game/scenes/splash/TovarineLogo.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "framework/scenes/SceneManager.h"
#include "framework/utility/Utility.h"
#include "game/common/Constants.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/scenes/BaseSceneController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {
constexpr float kSecondsAfterFetch = 1.5f;
// The gate is looked up by this exact object name, so renaming the panel would let the logo leave
// while the gate is open.
constexpr char kOpenGate[] = "PanelKidsControl(Clone)";
}  // namespace

void TovarineLogo::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("AnimationLogo", AnimationLogo);
    fields("soundHandler", soundHandler);
    fields("SlowInit", SlowInit);
}

void TovarineLogo::OnCreate() {
    // Fetched here because Register already connects to it.
    skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void TovarineLogo::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_LOGOSCENE, Constants::ANALYTICS_SCREEN);
}

void TovarineLogo::Register() {
    skeletonAnimation->State().Completed.Connect(this, &TovarineLogo::SkeletonAnimationState_Complete);
    Listen(EventBase::evKidsControlEndedOk, EventBase::evKidsControlEndedFail,
           EventBase::evKidsControlClosed);
}

void TovarineLogo::Unregister() {
    skeletonAnimation->State().Completed.Disconnect(this);
}

Task<> TovarineLogo::PlayLogoAnimation() {
    while (!TheAudio().AreBanksLoaded()) co_await Utility::TaskYield();
    // Sound and animation start together, after the banks have loaded, so the logo is not seen
    // without its sound.
    soundHandler->PlaySound();
    skeletonAnimation->Play(AnimationLogo);
    MainThemeHandler::Instance()->ActivateSnapshotMenu();
}

void TovarineLogo::SkeletonAnimationState_Complete(const TrackEntry& entry) {
    // Other animations, and a repeated end of this one, pass without effect.
    if (stage != Stage::Playing || entry.Name() != AnimationLogo) return;
    stage = Stage::WaitingForGate;
    if (!FindObject(kOpenGate)) StartNewSceneAsync();
}

void TovarineLogo::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    // An answer that comes while the logo still plays is ignored; the end of the animation then
    // looks for the gate itself. A failed answer leads on just as a right one does.
    if (stage == Stage::WaitingForGate) StartNewSceneAsync();
}

Task<> TovarineLogo::StartNewSceneAsync() {
    // Set before the first wait, since another gate event may arrive while this task is suspended.
    stage = Stage::Leaving;
    if (co_await RemoteConfigurationManger::HasFetchedOnline()) {
        co_await RealSeconds(kSecondsAfterFetch);
    }
    const std::string_view sceneToLoad = BaseSceneController::HomeSceneName();
    if (SlowInit || ThePreferences().GetInt(Constants::FIRST_START) == 0) {
        // Marks the first start as done, so later starts take the direct way unless SlowInit is
        // set.
        ThePreferences().SetInt(Constants::FIRST_START, 1);
        SceneManager::Instance()->LoadScene(sceneToLoad, Constants::TransitionVideo, true);
    } else {
        TheWorld().LoadScene(sceneToLoad);
    }
}

}  // namespace ringlets
