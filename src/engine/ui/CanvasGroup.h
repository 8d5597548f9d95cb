#pragma once

#include "engine/ui/RectTransform.h"

namespace ringlets {

/// Fades everything below it, and can keep touches from it. Alpha 0 alone still takes touches.
class CanvasGroup final : public UiComponent {
public:
    void Describe(Fields& fields) override {
        fields("alpha", alpha);
        fields("interactable", interactable);
        fields("blocksRaycasts", blocksRaycasts);
    }

    /// Visible and touchable, or neither.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        interactable = blocksRaycasts = shown;
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Draws, and lets be touched, only what lies inside its rectangle.
class RectMask final : public UiComponent {};

}  // namespace ringlets
