#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace ringlets {

/// A graphic under a point of the screen.
struct UiHit {
    Ref<SceneObject> object;
    Ref<const Canvas> canvas;
};

/// Lets the graphics of its canvas, and of the canvases below it, be touched.
class GraphicRaycaster final : public Component {
public:
    /// Appends every hit, those of one canvas from front to back.
    void Raycast(Vec2 screenPoint, std::vector<UiHit>& hits) const;
};

/// The hits of all ray casters, the topmost first.
std::vector<UiHit> RaycastUi(Vec2 screenPoint);

}  // namespace ringlets
