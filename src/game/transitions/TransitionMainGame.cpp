/*
 * Runs a loading screen whose animation clips call back into the code. Appear sets the portraits,
 * frees the overlay from its canvas and triggers the entry clip; the clip's callback raises
 * EndTransitionIn and starts the bar. Disappear completes the bar and triggers the exit clip,
 * whose callback restores the camera and raises EndTransitionOut. The camera is shared, so its
 * size is saved before it is widened.
 */
#include "game/transitions/TransitionMainGame.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "framework/events/IListener.h"
#include "game/character/Portraits.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/layout/SceneResizer.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/scenes/BaseSceneController.h"
#include "game/transitions/Overlays.h"

namespace ringlets {

namespace {
constexpr float LOADING_TIME = 4;  // seconds
constexpr float kLastFillSeconds = 0.25f;
constexpr float kMostOfBackground = 0.85f;  // a view that already shows more of its height is not widened
// Screen shapes, as height over width.
constexpr float kAuthoredShape = 1.33f;
constexpr float kWidenedAbove = 1.4f;
}  // namespace

void TransitionMainGame::Describe(Fields& fields) {
    fields("Anim", Anim);
    fields("Oggi", Oggi);
    fields("Circo", Circo);
    fields("LoadingBar", LoadingBar);
    fields("_suonoPaper1", _suonoPaper1);
    fields("_suonoPaper2", _suonoPaper2);
    fields("_suonoPhoto1", _suonoPhoto1);
    fields("_suonoPhoto2", _suonoPhoto2);
    // The clips reach these methods through the names registered here, so a renamed entry must be
    // renamed in the clips as well.
    fields.Method("SetEventEndAnimationEnter", this, &TransitionMainGame::SetEventEndAnimationEnter);
    fields.Method("SetEventEndAnimationOut", this, &TransitionMainGame::SetEventEndAnimationOut);
    fields.Method("PlayPaper1", this, &TransitionMainGame::PlayPaper1);
    fields.Method("PlayPaper2", this, &TransitionMainGame::PlayPaper2);
    fields.Method("PlayPhoto1", this, &TransitionMainGame::PlayPhoto1);
    fields.Method("PlayPhoto2", this, &TransitionMainGame::PlayPhoto2);
}

void TransitionMainGame::OnCreate() {
    _camera = BaseSceneController::GetCameraForTransition();
}

void TransitionMainGame::Appear() {
    // Without a chosen character the cards keep the sprites they already have, and the transition
    // still runs.
    if (const auto& character = CharacterDataHandler::Instance()->GetCharacter())
        ShowCards(character->PrefabName);
    DetachFromCanvas(Owner(), *_camera);
    Anim->SetTrigger("animation_start");
}

void TransitionMainGame::ShowCards(const std::string& prefabName) {
    Oggi->sprite = EverydayPortrait(prefabName);
    Circo->sprite = CircusPortrait(prefabName);
}

void TransitionMainGame::Disappear() {
    // Stops OnUpdate from writing the fill amount, which would otherwise fight the tween below.
    startLoading = false;
    TweenTo(*LoadingBar, &UiImage::fillAmount, 1, kLastFillSeconds);
    Anim->SetTrigger("animation_out");
    Post(EventBase::evTransitionAnimOut);
}

void TransitionMainGame::OnUpdate() {
    if (!startLoading) return;
    timer += DeltaTime();
    // The bar follows time, not the real progress of a load: after 1 of the 4 seconds it stands at
    // 0.25. At 4 seconds it is full and the flag drops, which ends the updates.
    LoadingBar->fillAmount = Clamp01(timer / LOADING_TIME);
    startLoading = timer < LOADING_TIME;
}

void TransitionMainGame::CalculateCameraSize() {
    // Saved before the early return, because SetEventEndAnimationOut writes it back whether or not
    // the view was widened.
    _oldOrthographicSize = _camera->orthographicSize;
    const Ref<SpriteRenderer> background = Owner().Child(0).GetComponent<SpriteRenderer>();
    // With a background half-height of 10 the limit is 8.5, so a camera size of 9 is left alone.
    if (_oldOrthographicSize > kMostOfBackground * background->WorldBounds().Extents().y) return;
    // The inverse of the aspect is height over width: a 9:16 screen gives about 1.78 and is
    // widened, a 3:4 screen gives 1.33 and is not.
    if (1 / TheScreen().Aspect() > kWidenedAbove) {
        _camera->orthographicSize = GetYValueFromKnowPoint({kAuthoredShape, _oldOrthographicSize});
    }
}

float TransitionMainGame::GetYValueFromKnowPoint(Vec2 point) {
    return FittedCameraSize(point, 1 / TheScreen().Aspect());
}

void TransitionMainGame::SetEventEndAnimationEnter() {
    EndTransitionIn.Raise();
    // The bar starts to fill only here, once the cards have come in, and not in Appear.
    startLoading = true;
}

void TransitionMainGame::SetEventEndAnimationOut() {
    // First, because a listener may start the next overlay, which fits itself to the camera.
    _camera->orthographicSize = _oldOrthographicSize;
    EndTransitionOut.Raise();
}

void TransitionMainGame::PlayPaper1() {
    _suonoPaper1->PlaySound();
}

void TransitionMainGame::PlayPaper2() {
    _suonoPaper2->PlaySound();
}

void TransitionMainGame::PlayPhoto1() {
    _suonoPhoto1->PlaySound();
}

void TransitionMainGame::PlayPhoto2() {
    _suonoPhoto2->PlaySound();
}

}  // namespace ringlets
