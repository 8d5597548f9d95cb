#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace ringlets {

class Camera;

/// Draws the graphics below it, in hierarchy order. Disabled, it neither draws nor takes touches, and
/// neither do the canvases below it; its objects go on running.
class Canvas final : public Renderer {
public:
    static constexpr int kOrder = RectTransform::kOrder - 1;

    /// Only a root canvas has one.
    enum class RenderMode {
        Overlay,  // covers the screen, over all cameras; world units are screen pixels
        Camera,   // covers a camera's view and is sorted among its renderers
        World,    // stays where it is put
    };

    /// A graphic with what the objects above it do to it.
    struct Item {
        const Graphic* graphic = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  // in the world
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { Refresh(); }

    void Submit(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool IsOverlay() const override;

    RectTransform& Rectangle() const { return RectTransform::Of(Owner()); }
    const Canvas& RootCanvas() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Rect PixelRect() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    /// What this canvas draws, back to front. A nested one that does not sort itself leaves it to its parent.
    std::vector<Item> Items() const;

    /// Fits a root canvas to the screen and lays it out.
    void Refresh();
    static void RefreshAll();
    /// Every canvas that was made; some may be gone or inactive.
    static const std::vector<Ref<Canvas>>& All();

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;   // the main camera when empty
    float planeDistance = 10;  // from the camera, in world units
    /// Makes a nested canvas use its own sorting layer and order, and frees it of the masks above.
    bool overrideSorting = false;

private:
    bool IsRoot() const { return &RootCanvas() == this; }
    /// None for an overlay.
    Ref<Camera> ViewCamera() const;
    float PixelsPerWorldUnit() const;
    void FitToScreen();
    void Collect(const SceneObject& object, Item state, std::vector<Item>& items) const;
};

}  // namespace ringlets
