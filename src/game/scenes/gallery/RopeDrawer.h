#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/hair/BezierPath.h"
#include "game/hair/CustomLineRenderer.h"

namespace ringlets {

/// Draws a rope as a ribbon through four moving points, which share its object's space.
class RopeDrawer final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec3 GetFirstControlPoint() const { return controlPoints[0]; }

private:
    static constexpr int kPointCount = 31;

    std::vector<Ref<SceneObject>> DragObjects;
    float meshWidth = 0.5f;
    std::array<Vec3, 4> controlPoints{};
    Ref<CustomLineRenderer> lineRender;
    BezierPath path{kPointCount};
};

}  // namespace ringlets
