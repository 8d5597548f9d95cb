#pragma once

#include "engine/ui/CanvasGroup.h"

namespace ringlets {

/// A bar that shows while a page is scrolled past a marker. Author it hidden.
class StickyHeader final : public UiComponent {
public:
    enum class AppearType { Fade, Move };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { startingPositionY = Rectangle().AnchoredPosition().y; }
    void OnUpdate() override;

private:
    void SetVisible(bool visible);
    void Slide();
    Routine Fade();

    Ref<RectTransform> appearBound;  // the marker, inside the page
    Ref<RectTransform> scrollContent;
    Ref<CanvasGroup> canvasGroup;
    AppearType animationType = AppearType::Fade;
    bool isVisibleOnScreen = false;
    float startingPositionY = 0;
};

}  // namespace ringlets
