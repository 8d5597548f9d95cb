#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace ringlets {

struct Sprite;

/// A control: it looks pressed under a finger and faded while it cannot be used.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, Tint, SpriteSwap };

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override { isPressed = false; }
    void OnPointerDown(const PointerEvent& event) override { isPressed = true; }
    void OnPointerUp(const PointerEvent& event) override { isPressed = false; }
    void OnPointerExit(const PointerEvent& event) override { isPressed = false; }

    /// Whether it and every canvas group above it are interactable.
    bool IsInteractable() const;

    bool interactable = true;
    Transition transition = Transition::Tint;
    Ref<Graphic> targetGraphic;  // its own when empty
    std::shared_ptr<Sprite> pressedSprite, disabledSprite;

private:
    bool isPressed = false;
};

}  // namespace ringlets
