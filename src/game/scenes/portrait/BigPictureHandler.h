#pragma once

#include "engine/animation/Animator.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

/// One place of the great portrait.
struct SquarePaintingElement {
    void Describe(Fields& fields);

    Ref<Animator> animator;
    std::string Pref;
};

/// The gallery's great portrait: shows the filled places, and lights a newly earned one.
class BigPictureHandler final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void DrawFaces();
    void ShowNewCompletedCharacter();

private:
    std::vector<SquarePaintingElement> listaSlot;
    Ref<SingleSoundHandler> newCharacter, newCharPortrait;
    Ref<Animator> newPlace;
};

}  // namespace ringlets
