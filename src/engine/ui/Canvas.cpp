/*
 * Works out what each canvas draws and how its units relate to screen pixels. In the Layout phase
 * `RefreshAll` walks the shared list that `OnCreate` fills, fitting active root canvases to the
 * screen and laying them out. `Submit` takes its graphics from `Items`, as ray casting does, so
 * drawing and touch agree on alpha, blocking and clipping. Render mode, camera and scale are read
 * from the root canvas, which keeps nested canvases in line with it.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace ringlets {

namespace {

/// Every canvas that has been created, enabled or not.
struct CanvasList final : Object {
    CanvasList() { TheApplication().Phase(FramePhase::Layout).Connect(this, &Canvas::RefreshAll); }

    std::vector<Ref<Canvas>> canvases;
};

template <class T>
const T* EnabledOn(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->Enabled() ? component.Get() : nullptr;
}

// Groups multiply, so alpha 0.5 inside alpha 0.5 gives 0.25. One group that does not block rays
// turns blocking off for everything below it, and no deeper group can turn it on again.
void ApplyGroup(const SceneObject& object, Canvas::Item& state) {
    if (const auto* group = EnabledOn<CanvasGroup>(object)) {
        state.alpha *= Clamp01(group->alpha);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
}

void ApplyMask(const SceneObject& object, Canvas::Item& state) {
    if (const auto* mask = EnabledOn<RectMask>(object)) {
        const auto corners = mask->Rectangle().WorldCorners();
        const Vec2 min = glm::min(corners[0], corners[2]), max = glm::max(corners[0], corners[2]);
        // Without an outer clip the mask is clamped to itself and stays whole. Otherwise both
        // corners are clamped into the outer clip: a mask from 0 to 10 in a clip from 5 to 20
        // leaves 5 to 10, and one wholly outside shrinks to zero size at the edge instead of
        // turning inside out.
        const Rect outer = state.clip.value_or(Rect::Between(min, max));
        state.clip = Rect::Between(glm::clamp(min, outer.Min(), outer.Max()),
                                   glm::clamp(max, outer.Min(), outer.Max()));
    }
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("overrideSorting", overrideSorting);
}

void Canvas::OnCreate() {
    TheEventSystem();
    AppState<CanvasList>().canvases.emplace_back(this);
    if (IsRoot()) FitToScreen();
    Rectangle().Refresh();
}

void Canvas::Submit(DrawList& list) {
    const float pixelsPerWorldUnit = PixelsPerWorldUnit();
    for (const Item& item : Items()) {
        // Invisible graphics are skipped here and not in `Items`, since they still take touches.
        if (item.alpha <= 0) continue;
        const SceneObject& object = item.graphic->Owner();
        list.SetTransform(object.WorldMatrix());
        list.SetMaterial(item.graphic->material.get());
        list.SetClip(item.clip);
        // With an object scale of 2 and 3 pixels to a world unit, the graphic draws at 6 pixels
        // per unit. The absolute value keeps that positive for mirrored objects.
        item.graphic->Draw(list, {item.alpha, std::abs(object.WorldScale().y) * pixelsPerWorldUnit});
    }
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return RootCanvas().renderMode == RenderMode::Camera ? ViewCamera() == &camera
                                                         : Renderer::IsSeenBy(camera);
}

// A canvas in Camera mode counts as an overlay too when it has neither its own camera nor a main
// one.
bool Canvas::IsOverlay() const {
    return RootCanvas().renderMode != RenderMode::World && !ViewCamera();
}

// Climbs from canvas to canvas until none is above. The search starts at the parent so that it
// does not find this canvas again.
const Canvas& Canvas::RootCanvas() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>(Search::All) : nullptr;
    return above ? above->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = EnabledOn<CanvasScaler>(RootCanvas().Owner());
    return scaler ? scaler->ScaleFactor() : 1;
}

Rect Canvas::PixelRect() const {
    const Ref<Camera> camera = ViewCamera();
    return Rect::Between({0, 0}, camera ? camera->PixelSize() : TheScreen().Size());
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? Vec2{camera->ScreenToWorldPoint({screenPoint, 0})} : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

std::vector<Canvas::Item> Canvas::Items() const {
    // The canvas above collects these graphics itself; returning them here as well would draw them
    // twice.
    if (!overrideSorting && !IsRoot()) return {};
    Item state;
    // Groups above apply even to a canvas that sorts itself, and a disabled canvas anywhere above
    // empties the result.
    for (Ref<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
        if (const auto canvas = above->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return {};
        ApplyGroup(*above, state);
    }
    constexpr std::size_t kUsualCount = 16;
    std::vector<Item> items;
    items.reserve(kUsualCount);
    Collect(Owner(), state, items);
    return items;
}

// `state` is passed by value, so what one branch adds never reaches its siblings.
void Canvas::Collect(const SceneObject& object, Item state, std::vector<Item>& items) const {
    if (!object.ActiveInHierarchy()) return;
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    // A nested canvas that sorts itself gathers its own items. The walk begins at this canvas, so
    // it must be exempt from that test or it would collect nothing.
    if (canvas && (!canvas->Enabled() || (canvas != this && canvas->overrideSorting))) return;

    ApplyGroup(object, state);
    state.graphic = EnabledOn<Graphic>(object);
    // Pushed before the children are visited, which puts a parent's graphic behind theirs.
    if (state.graphic) items.push_back(state);
    // Applied after the push, so a mask clips what is below it but not the graphic on its own
    // object.
    ApplyMask(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state, items);
}

void Canvas::Refresh() {
    if (!Owner().ActiveInHierarchy() || !IsRoot()) return;
    FitToScreen();
    RebuildLayout(Owner());
}

const std::vector<Ref<Canvas>>& Canvas::All() {
    return AppState<CanvasList>().canvases;
}

void Canvas::RefreshAll() {
    auto& canvases = AppState<CanvasList>().canvases;
    std::erase(canvases, nullptr);
    // By index, since laying out may add canvases.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (Canvas* canvas = canvases[i].Get()) canvas->Refresh();
    }
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

float Canvas::PixelsPerWorldUnit() const {
    const Ref<Camera> camera = ViewCamera();
    // An orthographic view is twice `orthographicSize` high: 1280 pixels and a size of 5 give 128
    // pixels to a world unit.
    return camera ? PixelRect().height / (2 * camera->orthographicSize) : 1;
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World) return;
    const Rect pixels = PixelRect();
    RectTransform& rectangle = Rectangle();
    rectangle.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    // At a scale factor of 2, a screen 1440 pixels wide makes the canvas 720 units wide.
    rectangle.SetSizeDelta(pixels.Size() / ScaleFactor());

    const Vec3 centre{pixels.Center(), 0};
    const Ref<Camera> camera = ViewCamera();
    const Ref<SceneObject> parent = Owner().Parent();
    Owner().SetPosition(camera ? camera->ScreenToWorldPoint(centre + Vec3{0, 0, planeDistance}) : centre);
    // Pixels per canvas unit over pixels per world unit gives world units per canvas unit, such as
    // 2 / 128 = 0.015625. Dividing by the parent's world scale cancels it, so the canvas covers
    // the view under a scaled parent too.
    Owner().SetLocalScale(ScaleFactor() / PixelsPerWorldUnit() / (parent ? parent->WorldScale() : Vec3{1}));
}

}  // namespace ringlets
