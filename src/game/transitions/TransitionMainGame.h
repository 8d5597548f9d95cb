#pragma once

#include "engine/Engine.h"
#include "framework/scenes/ITransitionScene.h"

namespace ringlets {

class Animator;
class Camera;
class SingleSoundHandler;
class SpriteRenderer;
class UiImage;

/// The loading screen of the makeover: the chosen character as it is today and as the circus wants it,
/// over a bar that fills.
class TransitionMainGame final : public Component, public ITransitionScene {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { CalculateCameraSize(); }
    void OnUpdate() override;

    void Appear() override;
    void Disappear() override;

    // Called by the clips.
    void SetEventEndAnimationEnter();
    void SetEventEndAnimationOut();
    void PlayPaper1();
    void PlayPaper2();
    void PlayPhoto1();
    void PlayPhoto2();

    /// Widens the transition camera's view on a tall screen, so that the cards still fit across it.
    void CalculateCameraSize();
    /// The camera size for this screen, on the line through `point` (height over width, size).
    static float GetYValueFromKnowPoint(Vec2 point);

private:
    void ShowCards(const std::string& prefabName);

    Ref<Animator> Anim;
    Ref<SpriteRenderer> Oggi, Circo;
    Ref<UiImage> LoadingBar;
    Ref<SingleSoundHandler> _suonoPaper1, _suonoPaper2, _suonoPhoto1, _suonoPhoto2;
    Ref<Camera> _camera;
    float _oldOrthographicSize = 0;
    float timer = 0;  // seconds
    bool startLoading = false;
};

}  // namespace ringlets
