/*
 * Photographs the finished character and saves it. The first frame writes the character to a
 * temporary file, before any change of pose. A shot renders the picture and posts it for display;
 * closing or deleting it discards the picture, while confirming writes the picture, the character
 * and the index, then leads to the gallery or the end scene. isCreatingImage holds off a second
 * shot until the first is answered, isSaving holds off a second save, and isTemporarySaved tells
 * whether the temporary file belongs to this character.
 */
#include "game/scenes/photo/ControllerPhotoScene.h"

#include "framework/panels/UIManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/storage/SerializationHandler.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/character/save/ObjectLifeDestroyer.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/scenes/BackNavigation.h"
#include "game/scenes/photo/PhotoFiles.h"
#include "game/scenes/portrait/PortraitProgress.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

namespace {

constexpr int kPhotoPixels = 1024;
constexpr std::string_view kSharedPhoto = "temp_share_photo";

// Seconds.
constexpr float kPraiseDelay = 1;
constexpr float kGalleryDelay = 0.3f;
constexpr float kDiskMessageTime = 3;

std::string TemporaryName() {
    return Concat(Constants::PATH_TO_USER_FILES, "/", Constants::TEMP_FILENAME);
}

void ShowDiskMessage() {
    const auto panel =
        UIManager::Instance()->CreatePanel(PanelType::Type::PanelMessage, true, true, kDiskMessageTime);
    panel->SetText(Constants::DISK_FULL_NOTIFICATION);
}

}  // namespace

void ControllerPhotoScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("Logo", Logo);
    fields("Grandma", Grandma);
    fields("NonnaCongratulations", NonnaCongratulations);
    fields("PhotoAudio", PhotoAudio);
    fields("GenericAudio", GenericAudio);
    fields("ChangePoseAudio", ChangePoseAudio);
}

void ControllerPhotoScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    charController = FindComponent<CharacterController>();
    // A run that starts here has nobody to photograph yet.
    if (!charController) return SceneManager::Instance()->DirectLoad(Constants::GAME_SCENE_NAME, false);

    UserRatingHandler::Instance()->IncreaseCounter();
    // After a failure the confirmation tries again.
    isTemporarySaved = SaveCharacter(TemporaryName());
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_PHOTOSCENE, Constants::ANALYTICS_SCREEN);
    PngMaker = GetComponent<RenderTextureHandler>();
    After(kPraiseDelay, [this] {
        if (charController->IsCorrect()) NonnaCongratulations->SetTrigger("congratulations");
    });
}

void ControllerPhotoScene::Register() {
    BaseSceneController::Register();
    Listen(EventGame::evTakePhoto, EventGame::evPolaroidOkConfirmed, EventGame::evPolaroidClose,
           EventGame::evPolaroidDelete, EventGame::evChangePose, EventBase::evBackToPrevious,
           EventGame::evPolaroidShare, EventBase::evKidsControlEndedOk);
}

void ControllerPhotoScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventGame::evTakePhoto) {
        TakePhoto();
    } else if (event == EventGame::evPolaroidOkConfirmed) {
        ConfirmPhoto();
    } else if (event == EventGame::evPolaroidClose || event == EventGame::evPolaroidDelete) {
        DiscardPhoto();
    } else if (event == EventGame::evChangePose) {
        ChangePose();
    } else if (event == EventBase::evKidsControlEndedOk) {
        // Sharing waits for this event; evPolaroidShare itself only plays the sound below.
        Share();
    } else {
        GenericAudio->PlaySound();
        // Of the events that reach this branch, only going back changes the scene, so only it
        // locks the transition.
        if (event == EventBase::evBackToPrevious) SceneManager::Instance()->LockNextTransition();
    }
}

void ControllerPhotoScene::TakePhoto() {
    // Stays true until the picture is discarded or confirmed, so further taps take no second shot.
    if (std::exchange(isCreatingImage, true)) return;
    Grandma->StopGrandma();
    PhotoAudio->PlaySound();
    Logo->color = kWhite;
    // The picture is rendered while this argument is evaluated, before ShowPhoto waits for the
    // next frame. The logo therefore needs to be white only up to here and can be made transparent
    // straight afterwards.
    Start(ShowPhoto(PngMaker->MakePngFromCamera(cData.Filename, kPhotoPixels)));
    Logo->color = kWhite.WithAlpha(0);
}

Routine ControllerPhotoScene::ShowPhoto(Bytes png) {
    // Encoding and decoding in one frame would make the flash stutter.
    co_await NextFrame{};
    Post(EventGame::evPolaroidLoadPhoto, std::move(png));
}

// Also runs after a failed save: it drops the picture, sets Grandma going again and allows a new
// shot.
void ControllerPhotoScene::DiscardPhoto() {
    PngMaker->FlushData();
    Grandma->PlayGrandma();
    isCreatingImage = false;
}

void ControllerPhotoScene::ConfirmPhoto() {
    isCreatingImage = false;
    // A repeated confirmation after a successful save stops here, before anything is written or
    // reported twice.
    if (isSaving) return;
    LogMessage("Saving photo...");
    // Stays true after a success, since the scene is being left; a failure sets it back to false,
    // so the next confirmation can save.
    isSaving = WriteSave();
    if (!isSaving) {
        // The character is still here, so the child can try again once there is room.
        DiscardPhoto();
        return ShowDiskMessage();
    }

    // The way leads on now: going back would miss the end scene.
    GetComponent<BackToPreviousSceneWithoutStack>()->SetEnabled(false);
    for (const auto& destroyer : FindComponents<ObjectLifeDestroyer>()) destroyer->DestroyObject();
    const bool isCorrect = charController->IsCorrect();
    Report(isCorrect ? Constants::ANALYTICS_EVENT_GEN_SAVE_1985 : Constants::ANALYTICS_EVENT_GEN_SAVE);
    if (isCorrect) GetComponent<CheckCorrectCharacter>()->SetCurrentPref(cData.PrefabName);
    After(kGalleryDelay, [this] { LoadGallery(); });
}

// Answers true only if all three writes succeed. They stop at the first failure: when the picture
// cannot be saved, the character file is not moved and the index is not written. After a failure
// the temporary file is either still in place or is moved back from its final name. If neither
// holds, isTemporarySaved becomes false and the next try writes the file anew.
bool ControllerPhotoScene::WriteSave() {
    const Path folder = TheFiles().DataFolder();
    const Path temporaryFile = folder / Concat(TemporaryName(), kCompressedExtension);
    const Path dataFile = folder / DataFileName(cData.Filename);
    // A temporary file that this scene did not write may be that of another character.
    if (!isTemporarySaved) isTemporarySaved = SaveCharacter(TemporaryName());
    if (!isTemporarySaved) return false;

    const auto loader = FindComponent<CharacterFileLoader>();
    SaveIntent intent = loader->PlanSave();
    // Nothing has been moved or written to the index yet, so a failure here leaves the temporary
    // file ready for another try.
    if (!intent.Begin()) return false;
    // The index comes last: until it is written, the gallery knows nothing of the other two files.
    const bool isSaved =
        PngMaker->SaveToDisk() && TheFiles().Move(temporaryFile, dataFile) && loader->SaveBigFile();
    // Kept for the next try: it holds the character as it stood before any pose.
    if (!isSaved) isTemporarySaved = Files::Exists(temporaryFile) || TheFiles().Move(dataFile, temporaryFile);
    // Reached after success and failure alike, so an intent that has begun is ended both ways.
    intent.End();
    return isSaved;
}

void ControllerPhotoScene::LoadGallery() {
    // Asked before FillPlace stores the earned portrait, so the answer describes the progress as
    // it stood before this photo.
    const bool completesPortrait =
        charController->IsCorrect() && GetComponent<PortraitHandler>()->IsLastToUnlock(cData.PrefabName);
    // Stored now, since the end scene leads home and the gallery may never be opened.
    const std::string& earned = CharacterDataHandler::Instance()->GetCurrentPref();
    if (!earned.empty()) PortraitHandler::FillPlace(earned);
    if (completesPortrait) {
        AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME, Constants::ANALYTICS_EVENT_GEN_COMPLETE,
                                   "completed", AnalyticsManager::LOG);
    }
    SceneManager::Instance()->LoadScene(
        completesPortrait ? Constants::END_SCENE_NAME : Constants::GALLERY_SCENE_NAME,
        Constants::TransitionSipario, true);
}

void ControllerPhotoScene::ChangePose() {
    ChangePoseAudio->PlaySound();
    // Steps through the poses in a circle: with 3 poses the index goes 0, 1, 2, 0. The model must
    // have at least one pose, since their number is the divisor.
    PoseIndex = (PoseIndex + 1) % static_cast<int>(charController->model->PhotoScenePoses.size());
    charController->SetNewPhotoPose(PoseIndex);
}

void ControllerPhotoScene::Share() {
    Report(Constants::ANALYTICS_EVENT_GEN_SHARE);
    // Sharing writes its own copy under a fixed name, apart from the confirmed save. If that write
    // fails, the disk message appears and nothing is shared.
    if (PngMaker->SaveToDisk(kSharedPhoto)) {
        SharePhoto(kSharedPhoto);
    } else {
        ShowDiskMessage();
    }
}

void ControllerPhotoScene::Report(std::string_view action) const {
    AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME, action, cData.PrefabName,
                               AnalyticsManager::LOG);
}

}  // namespace ringlets
