#pragma once

#include "engine/Engine.h"
#include "framework/scenes/ITransitionScene.h"

namespace ringlets {

/// A picture that slides in from the right to cover the screen, and out again.
class TransitionSingleImage final : public Component, public ITransitionScene {
public:
    void OnCreate() override;
    void Appear() override;
    void Disappear() override { Start(Slide(_positionIN, _positionOUT, &EndTransitionOut)); }

private:
    Routine Slide(Vec3 from, Vec3 to, const Signal<>* ended);

    Vec3 _positionIN{0}, _positionOUT{0};
    Vec3 fittedScale{1};
};

}  // namespace ringlets
