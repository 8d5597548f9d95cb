#pragma once

#include <vector>

#include "engine/ui/LayoutGroups.h"

namespace ringlets {

/// Decides by the screen's shape whether the device is a tablet, and shows the objects meant for it.
/// Every screen short of 2:1 counts as a tablet's.
class ARAssetSelector final : public Component {
public:
    enum class DeviceAR { IPhone, IPad };

    /// What the last selector found; a phone before the first.
    static DeviceAR currentDeviceAR();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Ref<SceneObject>> assetsIPad;
    std::vector<Ref<SceneObject>> assetsIPhone;
};

/// Gives a grid two columns where an `ARAssetSelector` has found a tablet.
class GridResolutionAdapter final : public Component {
public:
    void Describe(Fields& fields) override { fields("gridLayout", gridLayout); }
    void OnFirstFrame() override;

private:
    Ref<GridLayoutGroup> gridLayout;
};

/// Hides its object on a tablet, whichever way that is held.
class DisableOnIPad final : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace ringlets
