#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"

namespace ringlets {

class Camera;
class Renderer;

/// The enabled cameras and renderers, and the drawing of what they show. It draws only when asked.
class RenderWorld {
public:
    /// What one camera sees, or, without a camera, the overlays.
    struct View {
        Ref<Camera> camera;
        DrawList list;
    };

    /// Sorts and batches the frame without touching the GPU. The result lasts until the next call.
    std::span<const View> BuildFrame();
    /// Draws the frame into the window's back buffer.
    void DrawToWindow();
    /// Draws the frame off screen and waits until it is done.
    const RenderTexture& DrawOffScreen();
    /// The frame as the player would see it.
    Image CaptureScreen();
    /// Draws a camera into its target.
    void Render(Camera& camera);

    std::span<Camera* const> Cameras() const { return cameras; }
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    void Add(Renderer& renderer) { renderers.push_back(&renderer); }
    void Remove(Renderer& renderer) { std::erase(renderers, &renderer); }

    Signal<Camera&> CameraRendered;

private:
    struct Sorted {
        int layer, order, queue;
        float nearness;
        int age;
        Renderer* renderer;

        auto operator<=>(const Sorted&) const = default;
    };

    void Sort();
    void Build(View& view);
    static void Draw(const View& view);
    /// Draws all views; those of the screen go to `screenTarget`, or without one to the window.
    void DrawFrame(const RenderTexture* screenTarget);

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Sorted> sorted;
    std::vector<View> views;
    View demanded;
    std::unique_ptr<RenderTexture> screen;
};

inline RenderWorld& TheRenderWorld() {
    return AppState<RenderWorld>();
}

}  // namespace ringlets
