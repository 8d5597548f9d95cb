#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/World.h"

namespace ringlets {

namespace {

bool IsHit(const Canvas::Item& item, Vec2 worldPoint) {
    return item.blocksRaycasts && item.graphic->raycastTarget &&
           (!item.clip || item.clip->Contains(worldPoint)) &&
           item.graphic->Rectangle().ContainsWorldPoint(worldPoint);
}

/// Rises towards the viewer, as renderers are drawn.
auto Nearness(const UiHit& hit) {
    const Canvas& canvas = *hit.canvas;
    const SceneObject& object = canvas.Owner();
    return std::tuple{canvas.IsOverlay(), canvas.sortingLayer, canvas.sortingOrder, -object.Position().z,
                      object.InstanceId()};
}

}  // namespace

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<UiHit>& hits) const {
    if (!IsLive()) return;
    for (const Ref<Canvas>& canvas : Owner().GetComponentsInChildren<Canvas>()) {
        if (canvas->Owner().GetComponentInParent<GraphicRaycaster>() != this) continue;
        const Vec2 worldPoint = canvas->ScreenToWorld(screenPoint);
        const std::vector<Canvas::Item> items = canvas->Items();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (IsHit(*item, worldPoint)) hits.push_back({item->graphic->Owner(), canvas});
        }
    }
}

std::vector<UiHit> RaycastUi(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    for (const auto& raycaster : FindComponents<GraphicRaycaster>()) raycaster->Raycast(screenPoint, hits);
    std::ranges::stable_sort(hits, std::greater{}, Nearness);
    return hits;
}

}  // namespace ringlets
