/*
 * Chooses a control's look anew in every late update from its flags, so nothing has to announce a
 * change. The result goes to the target graphic as a tint or as a replacement sprite.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/RenderFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace ringlets {

namespace {

constexpr Color kPressedTint{0.8f, 0.76f, 0.78f, 1};
constexpr Color kDisabledTint{0.85f, 0.85f, 0.85f, 0.55f};

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("transition", transition);
    fields("targetGraphic", targetGraphic);
    fields("pressedSprite", pressedSprite);
    fields("disabledSprite", disabledSprite);
}

void Selectable::OnLateUpdate() {
    // Falls back to a graphic on the same object, and tries again each frame until there is one.
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
    if (!targetGraphic) return;
    const bool looksPressed = isPressed && IsInteractable();
    if (transition == Transition::Tint) {
        // The disabled look follows the control's own flag alone; a blocking CanvasGroup only
        // takes away the pressed look.
        targetGraphic->tint = !interactable ? kDisabledTint : looksPressed ? kPressedTint : kWhite;
    } else if (const auto image = targetGraphic.As<UiImage>();
               image && transition == Transition::SpriteSwap) {
        image->overrideSprite = !interactable ? disabledSprite : looksPressed ? pressedSprite : nullptr;
    }
}

bool Selectable::IsInteractable() const {
    // Starts at the object itself and climbs to the root; one enabled group that is not
    // interactable is enough to block the control.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace ringlets
