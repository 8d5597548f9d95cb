/*
 * Compares the screen with a reference size to get the pixels a canvas unit takes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"

namespace ringlets {

void CanvasScaler::Describe(Fields& fields) {
    fields("scaleMode", scaleMode);
    fields("referenceResolution", referenceResolution);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
    const Vec2 ratio = Vec2{TheScreen().Size()} / referenceResolution;
    const float match = matchWidthOrHeight.value_or(IsScreenNarrower() ? 0 : 1);
    // Blends the ratios geometrically: 1440 by 1920 against 720 by 1280 gives 2 and 1.5, so a
    // match of 0.5 yields about 1.73. Unset, the smaller ratio wins.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

bool CanvasScaler::IsScreenNarrower() const {
    const Vec2 ratio = Vec2{TheScreen().Size()} / referenceResolution;
    return ratio.x < ratio.y;
}

}  // namespace ringlets
