/*
 * Runs the photo panel from events. A fresh or stored photo is shown with its own opening trigger;
 * then the buttons post events that arrive here, where a lock lets one choice through. The choice
 * leaves as an animation trigger, a confirmation event or the kids' control panel. A new photo,
 * the closing of that panel or a clip's call frees the lock.
 */
#include "game/scenes/photo/Polaroid.h"

#include "framework/panels/PanelBase.h"
#include "framework/panels/UIManager.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/EventGame.h"
#include "game/scenes/photo/PhotoFiles.h"

namespace ringlets {

void PolaroidManager::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Photo", Photo);
    fields("Share", Share);
    fields("Close", Close);
    fields("Accept", Accept);
    fields("Delete", Delete);
    // Clips reach these methods by the given strings, so a renamed one must change in the clips as
    // well.
    fields.Method("PlayShareButton", this, &PolaroidManager::PlayShareButton);
    fields.Method("PlayCloseButton", this, &PolaroidManager::PlayCloseButton);
    fields.Method("PlayAcceptButton", this, &PolaroidManager::PlayAcceptButton);
    fields.Method("PlayDeleteButton", this, &PolaroidManager::PlayDeleteButton);
    fields.Method("ResetAllButtons", this, &PolaroidManager::ResetAllButtons);
    fields.Method("DetectPolaroidClosed", this, &PolaroidManager::DetectPolaroidClosed);
}

void PolaroidManager::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Share->Owner().SetActive(false);
}

void PolaroidManager::Register() {
    Listen(EventGame::evPolaroidLoadPhoto, EventGame::evClickPhotoGallery, EventGame::evPolaroidOk,
           EventGame::evPolaroidClose, EventGame::evPolaroidDelete, EventGame::evPolaroidShare,
           EventBase::evKidsControlClosed);
}

void PolaroidManager::Unregister() {
    OrluxBehaviour::Unregister();
    // The back key works behind the gate, which would follow the child into the next scene.
    if (gate && !TheApplication().IsQuitting()) gate->Hide();
}

void PolaroidManager::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) {
    if (event == EventGame::evPolaroidLoadPhoto) {
        // The event decides the parameter's type: picture bytes for a photo just taken,
        // `CharacterData` for one from the gallery.
        Show(CreateSprite(param.Get<Bytes>()), "start_animation");
    } else if (event == EventGame::evClickPhotoGallery) {
        Show(LoadSprite(PhotoPath(param.Get<CharacterData>().Filename)), "click_by_gallery");
    } else if (event == EventBase::evKidsControlClosed) {
        lockActions = false;
    } else if (event == EventGame::evPolaroidDelete) {
        // Locked too, or a second finger could still accept the photo that is being thrown away.
        lockActions = true;
        Panel().SetTrigger("close");
    } else if (!std::exchange(lockActions, true)) {
        // The exchange tests and takes the lock in one step: the first tap finds false and is
        // acted on, a second finds true and is dropped.
        Choose(event);
    }
}

void PolaroidManager::Show(std::shared_ptr<Sprite> photo, std::string_view trigger) {
    Photo->sprite = std::move(photo);
    // A tap on the last photo's way out must not close this one.
    Panel().ResetAllTriggers();
    Panel().SetTrigger(trigger);
    // Each photo starts with a free choice, even if the previous one's lock was still held.
    lockActions = false;
}

void PolaroidManager::Choose(const EventBase& choice) {
    if (choice == EventGame::evPolaroidOk) {
        Panel().SetTrigger("accept");
        Post(EventGame::evPolaroidOkConfirmed);
    } else if (choice == EventGame::evPolaroidClose) {
        Panel().SetTrigger("close");
    } else {
        // Of the events in `Register`, only `evPolaroidShare` gets this far. Another event added
        // there would open the gate too, unless it is handled earlier.
        ShowKidsControl();
    }
}

void PolaroidManager::ResetAllButtons() {
    for (const auto& button : {Share, Close, Accept, Delete}) button->SetTrigger("reset");
}

std::shared_ptr<Sprite> PolaroidManager::LoadSprite(const Path& path) {
    return PhotoSprite(path);
}

std::shared_ptr<Sprite> PolaroidManager::CreateSprite(const Bytes& bytes) {
    return PhotoSprite(bytes);
}

void PolaroidManager::ShowKidsControl() {
    // Kept so that `Unregister` can hide it. The lock stays taken until `evKidsControlClosed`
    // arrives.
    gate = UIManager::Instance()->CreatePanel(PanelType::Type::PanelKidsControl);
}

void PolaroidButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("Event", Event);
}

void PolaroidButton::ButtonReleased() {
    GetComponent<Animator>()->SetTrigger("released");
    Post(Event);
}

}  // namespace ringlets
