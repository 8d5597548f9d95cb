#pragma once

#include "engine/animation/Animator.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/scenes/BaseSceneController.h"
#include "game/scenes/gallery/RopeScroller.h"
#include "game/scenes/gallery/SingleGalleryElement.h"

namespace ringlets {

/// Runs the gallery: reopens or shares the photo that was tapped, and replays the end video.
class ControllerGalleryScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& given) override;

    void StartEndVideo();

private:
    void Reopen();
    void FadeToEndVideo();

    Ref<SceneObject> PlayVideoButton;
    Ref<Animator> BlackBg;
    Ref<SingleSoundHandler> GenericAudio, PhotoAudio;
    std::optional<CharacterData> param;  // of the photo last opened
    bool isLoading = false;
};

/// Reads the index of saved characters onto the two ropes, the newest first.
class CharacterFileGalleryLoader final : public CharacterFileLoader {
public:
    void Describe(Fields& fields) override;
    void GetJSONData(const Json& node) override;

private:
    Ref<RopeScroller> RopeScrollerTop, RopeScrollerBottom;
    std::vector<Ref<SingleGalleryElement>> Photos;
};

/// Offers the store's review dialog a little after a new photo has been hung.
class RateHandler final : public OrluxBehaviour {
public:
    void OnCreate() override;
    static void ShowRateApp();
};

}  // namespace ringlets
