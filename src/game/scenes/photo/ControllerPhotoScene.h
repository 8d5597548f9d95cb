#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/CharacterController.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/scenes/BaseSceneController.h"
#include "game/scenes/photo/ControllerSkeletonGrandma.h"
#include "game/scenes/photo/RenderTextureHandler.h"

namespace ringlets {

/// Runs the photo scene: poses the character, takes its picture, and saves both for the gallery.
class ControllerPhotoScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    void LoadGallery();

private:
    void TakePhoto();
    Routine ShowPhoto(Bytes png);
    void DiscardPhoto();
    void ConfirmPhoto();
    /// False when the disk refused; the gallery is then as it was.
    bool WriteSave();
    void ChangePose();
    void Share();
    void Report(std::string_view action) const;

    Ref<SpriteRenderer> Logo;
    Ref<ControllerSkeletonGrandma> Grandma;
    Ref<Animator> NonnaCongratulations;
    Ref<SingleSoundHandler> PhotoAudio, GenericAudio, ChangePoseAudio;

    Ref<RenderTextureHandler> PngMaker;
    Ref<CharacterController> charController;
    int PoseIndex = -1;
    bool isSaving = false;
    bool isCreatingImage = false;
    bool isTemporarySaved = false;  // the character before its poses, written by this scene
};

}  // namespace ringlets
