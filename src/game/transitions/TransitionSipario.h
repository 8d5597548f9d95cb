#pragma once

#include "engine/Engine.h"
#include "framework/scenes/ITransitionScene.h"

namespace ringlets {

class Animator;
class Camera;
class Cloth;
class SingleSoundHandler;

/// The theatre curtain, which is drawn across the screen for an ordinary change of scene.
class TransitionSipario final : public Component, public ITransitionScene {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // Both are taken up in the next update; asked for together, the curtain only comes in.
    void Appear() override;
    void Disappear() override { _disappear_called = true; }

private:
    void FitCurtain();
    void ResetCloth();
    Routine ComeIn();
    Routine GoOut();

    Ref<Camera> _camera;
    Ref<SceneObject> _pivot;
    Ref<Cloth> _cloth;
    Ref<Animator> _spot;
    Ref<SingleSoundHandler> openSound, closeSound;  // of coming in, and of going out
    Vec3 _positionIN{0}, _positionOUT{0};
    float _duration = 1.9f;  // seconds of one slide
    float _correctiveScaleFactor = 0.7f;
    bool _showOnStart = false;
    bool _appear_called = false;
    bool _disappear_called = false;
};

}  // namespace ringlets
