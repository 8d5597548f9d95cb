#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroups.h"

namespace ringlets {

/// Gives a list a screen's height to lay itself out in, and then the height of its children.
class ActualSizeFitter final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { FitButton(); }

    Routine Fit();
    void FitButton() { Start(Fit()); }

private:
    float ScreenHeight() const;
    float ChildrenHeight() const;
    void SetHeight(float height) { Rectangle().SetSizeDelta({Rectangle().SizeDelta().x, height}); }

    Ref<VerticalLayoutGroup> layoutGroup;
    Ref<Canvas> mainCanvas;
    bool forcePortraitMode = false;  // in landscape, the canvas's width counts as its height
};

}  // namespace ringlets
