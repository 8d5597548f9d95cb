#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/SceneObject.h"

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

/// The live ray caster that lets a canvas be touched, if there is one.
Ref<GraphicRaycaster> RaycasterOf(const Ref<Canvas>& canvas) {
    if (!canvas || !canvas->Owner().ActiveInHierarchy()) return nullptr;
    const auto raycaster = canvas->Owner().GetComponentInParent<GraphicRaycaster>();
    return raycaster && raycaster->IsLive() ? raycaster : nullptr;
}

void AddHits(const Ref<Canvas>& canvas, Vec2 screenPoint, std::vector<UiHit>& hits) {
    const Vec2 worldPoint = canvas->ScreenToWorld(screenPoint);
    const std::vector<Canvas::Item> items = canvas->Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (IsHit(*item, worldPoint)) hits.push_back({item->graphic->Owner(), canvas});
    }
}

}  // namespace

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<UiHit>& hits) const {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (RaycasterOf(canvas) == this) AddHits(canvas, screenPoint, hits);
    }
}

std::vector<UiHit> RaycastUi(Vec2 screenPoint) {
    // This runs on every frame of a stroke, so it must not search the world.
    std::vector<UiHit> hits;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (RaycasterOf(canvas)) AddHits(canvas, screenPoint, hits);
    }
    std::ranges::stable_sort(hits, std::greater{}, Nearness);
    return hits;
}

}  // namespace ringlets
