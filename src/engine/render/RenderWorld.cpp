/*
 * Sorts the renderers, builds a draw list for each view and draws the views to the window or a
 * texture. A frame has one view per camera plus a last one without a camera, for overlays. Sorting
 * comes before building, because every view walks the same sorted list and picks what it shows.
 * Render does the same at once for a single camera, with a view of its own.
 */
#include "engine/render/RenderWorld.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace ringlets {

namespace {

bool DrawsBefore(const Camera* a, const Camera* b) {
    const auto key = [](const Camera& camera) {
        // False sorts before true, so cameras that draw into textures come first and the screen
        // can show their results in the same frame. The instance id settles equal depths.
        return std::tuple{!camera.targetTexture, camera.depth, camera.Owner().InstanceId()};
    };
    return key(*a) < key(*b);
}

Mat4 ScreenProjection() {
    const Vec2 size = TheScreen().Size();
    // For a screen of 800 by 600, the point (400, 300) lands in the centre and (0, 0) in the
    // bottom left corner.
    return glm::ortho(0.0f, size.x, 0.0f, size.y);
}

bool Shows(const Camera* camera, const Renderer& renderer) {
    return camera ? !renderer.IsOverlay() && renderer.IsSeenBy(*camera) : renderer.IsOverlay();
}

bool Clears(const Ref<Camera>& camera) {
    return camera && camera->clearFlags == Camera::ClearFlags::SolidColor;
}

}  // namespace

std::span<const RenderWorld::View> RenderWorld::BuildFrame() {
    Sort();
    std::sort(cameras.begin(), cameras.end(), DrawsBefore);
    // Two cameras give three views; the last has a null camera and comes on top.
    views.resize(cameras.size() + 1);
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i].camera = i < cameras.size() ? cameras[i] : nullptr;
        Build(views[i]);
    }
    return views;
}

void RenderWorld::DrawToWindow() {
    DrawFrame(nullptr);
}

const RenderTexture& RenderWorld::DrawOffScreen() {
    // The target is kept between calls and remade only when the screen's size changes, which ends
    // the life of the one returned before.
    if (!screen || screen->Size() != TheScreen().Size())
        screen = std::make_unique<RenderTexture>(TheScreen().Size());
    DrawFrame(screen.get());
    TheGpu().Finish();
    return *screen;
}

Image RenderWorld::CaptureScreen() {
    Image image = TheGpu().Read(DrawOffScreen());
    // Blending can leave any alpha in the target, and the picture should be opaque.
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void RenderWorld::Render(Camera& camera) {
    if (!camera.targetTexture) throw Error{Concat(camera.Owner().Path(), ": Render needs a target texture")};
    Sort();
    demanded.camera = camera;
    Build(demanded);
    TheGpu().SetTargets(*camera.targetTexture);
    Draw(demanded);
    CameraRendered.Raise(camera);
}

void RenderWorld::Sort() {
    sorted.clear();
    for (Renderer* renderer : renderers) {
        const Material* material = renderer->SharedMaterial().get();
        const float z = renderer->Owner().Position().z + renderer->depthOffset;
        sorted.push_back({.layer = renderer->sortingLayer.Rank(),
                          .order = renderer->sortingOrder,
                          .queue = material ? material->renderQueue : Material::kDefaultRenderQueue,
                          .nearness = std::isnan(z) ? 0 : -z,
                          .age = renderer->Owner().InstanceId(),
                          .renderer = renderer});
    }
    std::sort(sorted.begin(), sorted.end());
}

void RenderWorld::Build(View& view) {
    const Camera* camera = view.camera.Get();
    DrawList& list = view.list;
    list.Begin(camera ? camera->ViewProjection() : ScreenProjection());
    for (const Sorted& entry : sorted) {
        Renderer& renderer = *entry.renderer;
        if (!Shows(camera, renderer)) continue;
        list.SetTransform(renderer.Owner().WorldMatrix());
        list.SetMaterial(renderer.SharedMaterial().get());
        // Clears the clip that the renderer before may have left in the list.
        list.SetClip({});
        Guarded(typeid(renderer), "Submit", [&] { renderer.Submit(list); });
    }
}

void RenderWorld::Draw(const View& view) {
    if (Clears(view.camera)) TheGpu().Clear(view.camera->backgroundColor);
    Guarded(typeid(Gpu), "Draw", [&] { TheGpu().Draw(view.list); });
}

void RenderWorld::DrawFrame(const RenderTexture* screenTarget) {
    Gpu& gpu = TheGpu();
    bool hasBegunScreen = false;
    // BuildFrame runs once here and fills `views`, which the loops below reuse. Every list is
    // announced before the first draw.
    for (const View& view : BuildFrame()) gpu.KeepTexturesOf(view.list);
    for (const View& view : views) {
        // Views with a texture leave `hasBegunScreen` alone, so the flag still marks the first
        // view that reaches the screen.
        if (view.camera && view.camera->targetTexture) {
            gpu.SetTargets(*view.camera->targetTexture);
        } else if (!std::exchange(hasBegunScreen, true)) {
            screenTarget ? gpu.SetTargets(*screenTarget) : gpu.SetWindowTarget();
            // Only the first screen view needs this; later ones draw over it unless they clear. A
            // camera with a solid colour is skipped because Draw clears to that colour.
            if (!Clears(view.camera)) gpu.Clear(kBlack);
        }
        Draw(view);
    }
    gpu.DropIdleTextures();
    // Only now, because a listener may change what the lists point to.
    for (const View& view : views) {
        if (view.camera) CameraRendered.Raise(*view.camera);
    }
}

}  // namespace ringlets
