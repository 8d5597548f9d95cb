/*
 * Runs the gallery scene. The controller turns events into scene changes, sharing and the end
 * video, the loader fills the photos from the saved index, and the rate handler asks for a review.
 * The controller's first frame starts the loading, and a tapped photo is kept in param until a
 * later event reopens or shares it. Reopening and the end video share isLoading, so only the first
 * of them to start goes ahead.
 */
#include "game/scenes/gallery/ControllerGalleryScene.h"

#include "engine/platform/Preferences.h"
#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/scenes/photo/PhotoFiles.h"
#include "game/scenes/portrait/EndVideo.h"
#include "game/scenes/portrait/PortraitProgress.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridge/Bridge.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

namespace {

constexpr int kPhotosOnARope = 6;
constexpr float kReviewDelay = 5;  // seconds

}  // namespace

void ControllerGalleryScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("PlayVideoButton", PlayVideoButton);
    fields("BlackBg", BlackBg);
    fields("GenericAudio", GenericAudio);
    fields("PhotoAudio", PhotoAudio);
}

void ControllerGalleryScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_GALLERYSCENE, Constants::ANALYTICS_SCREEN);
    UserRatingHandler::Instance()->IncreaseCounter();
    SceneManager::Instance()->RemoveLockedTransition();
    MainThemeHandler::Instance()->ReturnToMenu();
    GetComponent<CharacterFileGalleryLoader>()->LoadBigFile();
    // The flag works once: a value of 1 triggers the fade and is set back to 0, so the next visit
    // opens without it.
    if (ThePreferences().GetInt(Constants::END_VIDEO) == 1) {
        BlackBg->SetTrigger("to_white");
        ThePreferences().SetInt(Constants::END_VIDEO, 0);
    }
    PlayVideoButton->SetActive(GetComponent<PortraitHandler>()->IsPortraitUnlock());
}

void ControllerGalleryScene::Register() {
    BaseSceneController::Register();
    Listen(EventGame::evClickPhotoGallery, EventGame::evPolaroidOkConfirmed, EventGame::evPlayVideoIntro,
           EventBase::evBackToPrevious, EventGame::evPolaroidShare, EventBase::evKidsControlEndedOk);
}

void ControllerGalleryScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                     const Param& given) {
    if (event == EventGame::evClickPhotoGallery) {
        param = given.Get<CharacterData>();
    } else if (event == EventGame::evPolaroidOkConfirmed) {
        Reopen();
    } else if (event == EventGame::evPlayVideoIntro) {
        FadeToEndVideo();
    } else if (event == EventBase::evKidsControlEndedOk) {
        // The share event itself only plays a sound below; the photo goes out when this later
        // event arrives.
        if (param) SharePhoto(param->Filename);
    } else {
        GenericAudio->PlaySound();
    }
}

void ControllerGalleryScene::Reopen() {
    // A finger can lift behind the curtain that the back key has started.
    if (!param || SceneManager::Instance()->TransitionActive() || std::exchange(isLoading, true)) return;
    CharacterDataHandler::Instance()->SetCharacterToLoad(*param);
    // Locked before the load it applies to; the game scene's controller lifts the lock once the
    // hair has settled.
    SceneManager::Instance()->LockNextTransition();
    SceneManager::Instance()->LoadScene(Constants::GAME_SCENE_NAME, Constants::TransitionSipario, true);
    PhotoAudio->PlaySound();
}

void ControllerGalleryScene::FadeToEndVideo() {
    // The flag is not cleared again here, so a second tap does nothing, not even play the sound.
    if (std::exchange(isLoading, true)) return;
    GenericAudio->PlaySound();
    BlackBg->Owner().SetActive(true);
    After(FadeToBlack(*BlackBg), [this] { StartEndVideo(); });
}

void ControllerGalleryScene::StartEndVideo() {
    // The back key may have started another transition during the fade, and nothing would unlock it.
    if (!SceneManager::Instance()->TransitionActive()) PlayEndVideo();
}

void CharacterFileGalleryLoader::Describe(Fields& fields) {
    CharacterFileLoader::Describe(fields);
    fields("RopeScrollerTop", RopeScrollerTop);
    fields("RopeScrollerBottom", RopeScrollerBottom);
    fields("Photos", Photos);
}

void CharacterFileGalleryLoader::GetJSONData(const Json& node) {
    CharacterFileLoader::GetJSONData(node);
    // Reading the index from its end puts the last entry at place 0. With 8 entries, place 0 shows
    // entry 7 and place 6 shows entry 1; entries beyond the number of Photos are not shown.
    for (int place = 0; place < std::min(std::ssize(AllFileData), std::ssize(Photos)); ++place) {
        // Only the photo just saved scrolls its rope. Place 8, for example, lies on the bottom
        // rope and asks for position 8 % 6 + 1 = 3.
        if (!Photos[place]->SetData(AllFileData.rbegin()[place])) continue;
        (place < kPhotosOnARope ? RopeScrollerTop : RopeScrollerBottom)
            ->SwipeToPos(place % kPhotosOnARope + 1);
    }
}

void RateHandler::OnCreate() {
    OrluxBehaviour::OnCreate();
    // Checked at creation, since the holder is flushed when the new photo is shown, which happens
    // after the first frame has started loading the index.
    if (CharacterDataHandler::Instance()->GetCharacter()) After(kReviewDelay, ShowRateApp);
}

void RateHandler::ShowRateApp() {
    Bridge::Instance()->ShowReviewController();
}

}  // namespace ringlets
