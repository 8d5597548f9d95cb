#include "framework/widgets/ARAssetSelector.h"

#include "engine/platform/Screen.h"

namespace ringlets {

namespace {

constexpr int kTabletColumns = 2;

struct FoundDevice {
    ARAssetSelector::DeviceAR kind = ARAssetSelector::DeviceAR::IPhone;
};

bool IsTabletShape(int longSide, int shortSide) {
    return longSide < 2 * shortSide;
}

}  // namespace

ARAssetSelector::DeviceAR ARAssetSelector::currentDeviceAR() {
    return AppState<FoundDevice>().kind;
}

void ARAssetSelector::Describe(Fields& fields) {
    fields("assetsIPad", assetsIPad);
    fields("assetsIPhone", assetsIPhone);
}

void ARAssetSelector::OnCreate() {
    const Screen& screen = TheScreen();
    const bool isUpright = screen.orientation == ScreenOrientation::Portrait ||
                           screen.orientation == ScreenOrientation::PortraitUpsideDown;
    const bool isTablet = isUpright ? IsTabletShape(screen.Height(), screen.Width())
                                    : IsTabletShape(screen.Width(), screen.Height());
    AppState<FoundDevice>().kind = isTablet ? DeviceAR::IPad : DeviceAR::IPhone;
    for (const auto& object : assetsIPad) object->SetActive(isTablet);
    for (const auto& object : assetsIPhone) object->SetActive(!isTablet);
}

void GridResolutionAdapter::OnFirstFrame() {
    if (ARAssetSelector::currentDeviceAR() == ARAssetSelector::DeviceAR::IPad)
        gridLayout->columns = kTabletColumns;
}

void DisableOnIPad::OnFirstFrame() {
    const IVec2 size = TheScreen().Size();
    if (IsTabletShape(std::max(size.x, size.y), std::min(size.x, size.y))) Owner().SetActive(false);
}

}  // namespace ringlets
