#include "framework/utility/ScreenFitting.h"

namespace ringlets {

void PositionByScreenSize::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ReferenceCamera", ReferenceCamera);
    fields("PercentageX", PercentageX);
    fields("PercentageY", PercentageY);
    fields("UseZcoord", UseZcoord);
    fields("DistanceFromCamera", DistanceFromCamera);
}

void PositionByScreenSize::OnCreate() {
    OrluxBehaviour::OnCreate();
    const Vec3 point{PercentageX / 100, PercentageY / 100, UseZcoord ? DistanceFromCamera : 0};
    Owner().SetPosition(ReferenceCamera->ViewportToWorldPoint(point));
}

void ViewportPositioning::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ViewportX", ViewportX);
    fields("ViewportY", ViewportY);
    fields("z", z);
}

void ViewportPositioning::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    const Vec2 point = Camera::Main()->ViewportToWorldPoint({ViewportX, ViewportY, 0});
    Owner().SetPosition({point, z});
}

void ScaleByScreenSize::Describe(Fields& fields) {
    fields("ReferenceCamera", ReferenceCamera);
    fields("PercentageY", PercentageY);
    fields("RenderBox", RenderBox);
}

void ScaleByScreenSize::OnFirstFrame() {
    const Vec3 halfHeight{0, RenderBox->WorldBounds().Extents().y, 0};
    const float covered = ReferenceCamera->WorldToViewportPoint(Owner().Position() + halfHeight).y -
                          ReferenceCamera->WorldToViewportPoint(Owner().Position() - halfHeight).y;
    if (covered != 0) Owner().SetLocalScale(Owner().LocalScale() * PercentageY / covered);
}

}  // namespace ringlets
