/*
 * Anchors a rectangle to the screen's safe area on its first frame, dividing by a blend of safe
 * area and canvas size.
 */
#include "framework/widgets/SafeAreaScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace ringlets {

namespace {

struct FirstSafeArea {
    Rect safeArea;
};

}  // namespace

void SafeAreaScaler::Describe(Fields& fields) {
    fields("matchX", matchX);
    fields("matchY", matchY);
}

void SafeAreaScaler::OnFirstFrame() {
    Rect& safeArea = AppState<FirstSafeArea>().safeArea;
    // Read once and shared by later scalers; an empty rectangle means not read yet.
    if (safeArea == Rect{}) safeArea = TheScreen().SafeArea();

    const Rect pixels = Owner().GetComponentInParent<Canvas>()->PixelRect();
    const Vec2 reference{Lerp(safeArea.width, pixels.width, matchX),
                         Lerp(safeArea.height, pixels.height, matchY)};
    // At match 1, a safe area from 50 to 950 on a canvas 1000 wide gives anchors 0.05 and 0.95.
    Rectangle().SetAnchors(safeArea.Min() / reference, safeArea.Max() / reference);
}

}  // namespace ringlets
