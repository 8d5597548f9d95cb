/*
 * Keeps the icon grid, its titles and the header in proportion to the screen. Each update compares
 * the aspect ratio with the last one seen and sorts the screen into phone or tablet, and a change
 * in either starts UpdateScaling. That routine resizes the banners first, then the grid, and
 * lastly places the grid under the banners. The first run waits until the grid has children.
 */
#include "promo/more_apps/TovarineStoreRotationHandler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "promo/more_apps/TovarineStorePage.h"

namespace ringlets {

namespace {

constexpr float TabletLandscapeRatio = 4.0f / 3;
constexpr float TabletPortraitRatio = 3.0f / 4;
constexpr float PhoneLanscapeRatio = 16.0f / 9;
constexpr float PhonePortraitRatio = 9.0f / 16;

}  // namespace

// The nearer ratio wins. An upright screen of 0.6 is 0.0375 from the phone's 0.5625 and 0.15 from
// the tablet's 0.75, so it is a phone. A tie goes to the tablet.
bool TovarineStoreRotationHandler::IsPhone(float ratio, bool portrait) {
    return std::abs(ratio - GetRatio(true, portrait)) < std::abs(ratio - GetRatio(false, portrait));
}

float TovarineStoreRotationHandler::GetRatio(bool phone, bool portrait) {
    if (phone) return portrait ? PhonePortraitRatio : PhoneLanscapeRatio;
    return portrait ? TabletPortraitRatio : TabletLandscapeRatio;
}

void TovarineStoreRotationHandler::Describe(Fields& fields) {
    fields("headerCanvasScaler", headerCanvasScaler);
    fields("tovarineStore", tovarineStore);
    fields("grid", grid);
    fields("gridContainer", gridContainer);
    fields("offsetFromBanner", offsetFromBanner);
    fields("gridSpacing", gridSpacing);
    fields("gridSize", gridSize);
    fields("iconFontSize", iconFontSize);
    fields("phonePortrait", phonePortrait);
    fields("phoneLandscape", phoneLandscape);
    fields("tabletPortrait", tabletPortrait);
    fields("tabletLandscape", tabletLandscape);
}

void TovarineStoreRotationHandler::OnCreate() {
    ScaleGrid(1);
    // The ratio must be set before the next line, because IsPortrait reads it.
    currentAspectRatio = TheScreen().Aspect();
    isPhone = IsPhone(currentAspectRatio, IsPortrait());
}

void TovarineStoreRotationHandler::OnUpdate() {
    // This check comes first because OnOrientationChange stores the new ratio, which the next
    // check uses. Both may fire in one frame; the two routines then work from the same final
    // state.
    if (TheScreen().Aspect() != currentAspectRatio) OnOrientationChange(TheScreen().Aspect());
    if (IsPhone(currentAspectRatio, IsPortrait()) != isPhone) OnDeviceChange(!isPhone);
}

void TovarineStoreRotationHandler::OnOrientationChange(float newRatio) {
    currentAspectRatio = newRatio;
    Start(UpdateScaling());
}

void TovarineStoreRotationHandler::OnDeviceChange(bool phone) {
    isPhone = phone;
    Start(UpdateScaling());
}

std::vector<Ref<Text>> TovarineStoreRotationHandler::CellsTexts() const {
    return grid->Owner().GetComponentsInChildren<Text>();
}

const TovarineStoreRotationHandler::ScaleData& TovarineStoreRotationHandler::CurrentScale() const {
    // A ratio of exactly 1 is not portrait, so a square screen takes a landscape set.
    if (isPhone) return IsPortrait() ? phonePortrait : phoneLandscape;
    return IsPortrait() ? tabletPortrait : tabletLandscape;
}

// Scaling sets the font of titles that exist at that moment, so it has to wait for the first
// cells.
Routine TovarineStoreRotationHandler::ScaleOnceFilled() {
    while (grid->Owner().ChildCount() == 0) co_await NextFrame{};
    co_await UpdateScaling();
}

// Each step waits for the layout that the one before has changed.
Routine TovarineStoreRotationHandler::UpdateScaling() {
    co_await NextFrame{};
    tovarineStore->ResizeBanners();
    co_await NextFrame{};
    // The scale is looked up after the waits, so a turn of the screen in the meantime is taken
    // into account.
    ScaleGrid(CurrentScale().multiplier);
    headerCanvasScaler->matchWidthOrHeight = CurrentScale().headerMatchWidthOrHeight;
    PlaceGridUnderBanners();
}

void TovarineStoreRotationHandler::ScaleGrid(float multiplier) {
    // Sizes are worked out from the configured values, not the current ones, so repeated calls do
    // not add up: a cell of 200 at 1.5 is 300 each time.
    grid->spacing = gridSpacing * multiplier;
    grid->cellSize = gridSize * multiplier;
    for (const auto& title : CellsTexts()) title->fontSize = iconFontSize * multiplier;
}

// The banners' height above the middle of the screen is taken for their depth below its top, which holds
// when they stand a quarter of the way down.
void TovarineStoreRotationHandler::PlaceGridUnderBanners() {
    const Ref<RectTransform> firstBanner = tovarineStore->FirstBannerRect();
    // Without a banner there is nothing to measure from, and the container stays where it was.
    if (!firstBanner) return;
    const float y =
        gridContainer->Owner().Parent()->InverseTransformVector(firstBanner->Owner().Position()).y;
    // Half the banner's height leads from its middle to its lower edge. With y at 300, an offset
    // of 20 and banners 200 high, the new value is -(300 + 20 + 100) = -420.
    gridContainer->SetOffsetMax(
        {gridContainer->OffsetMax().x, -(y + offsetFromBanner + tovarineStore->BannersHight() / 2)});
}

}  // namespace ringlets
