/*
 * Sizes a list in two passes from one routine. The first pass gives it the canvas's height, if a
 * canvas is set; the second replaces that with the children's heights added up, plus the layout
 * group's top padding if there is a group.
 */
#include "framework/widgets/ActualSizeFitter.h"

#include "engine/platform/Screen.h"
#include "framework/widgets/WaitForLayoutComplete.h"

namespace ringlets {

namespace {

bool MayBeLandscape(const Screen& screen) {
    using enum ScreenOrientation;
    if (screen.orientation == AutoRotation)
        return screen.autorotateToLandscapeLeft || screen.autorotateToLandscapeRight;
    return screen.orientation == LandscapeLeft || screen.orientation == LandscapeRight;
}

}  // namespace

void ActualSizeFitter::Describe(Fields& fields) {
    fields("layoutGroup", layoutGroup);
    fields("mainCanvas", mainCanvas);
    fields("forcePortraitMode", forcePortraitMode);
    fields.Method("FitButton", this, &ActualSizeFitter::FitButton);
}

Routine ActualSizeFitter::Fit() {
    co_await WaitForLayoutComplete{};
    if (mainCanvas) SetHeight(ScreenHeight());
    // The children are measured only after layout has run again under the height just set.
    co_await WaitForLayoutComplete{};
    SetHeight(ChildrenHeight() + (layoutGroup ? layoutGroup->padding.top : 0));
}

float ActualSizeFitter::ScreenHeight() const {
    const Vec2 size = mainCanvas->Rectangle().SizeDelta();
    // With a 1920 by 1080 canvas, forced portrait and a landscape orientation allowed, the height
    // is 1920.
    return forcePortraitMode && MayBeLandscape(TheScreen()) ? size.x : size.y;
}

float ActualSizeFitter::ChildrenHeight() const {
    float height = 0;
    for (const auto& child : Owner().Children()) height += RectTransform::Of(*child).SizeDelta().y;
    return height;
}

}  // namespace ringlets
