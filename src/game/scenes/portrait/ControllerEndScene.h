#pragma once

#include "engine/animation/Animator.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/scenes/BaseSceneController.h"

namespace ringlets {

/// Celebrates the full portrait with fireworks, and leads to the end video.
class ControllerEndScene final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Routine PlayVideo();

    Ref<SceneObject> Sx, Dx;  // the fireworks
    Ref<Animator> BlackBg;
    Ref<SingleSoundHandler> FireExplosion;
};

/// Brings the portrait's figures in one by one, at the call of a clip.
class PortraitCharacterAppearOrder final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void NextCharacter();

private:
    std::vector<Ref<Animator>> Characters;
    Ref<SingleSoundHandler> GenericAudio;
    std::size_t index = 0;
};

}  // namespace ringlets
