#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// An orthographic view along its object's z axis; nothing is too near or too far for it. Viewport
/// points run from (0, 0) at the bottom left to (1, 1), screen points are pixels of the target or else of
/// the screen, and the z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// Raised after any camera has drawn.
    static Signal<Camera&>& PostRender();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Draws into `targetTexture` at once, even when disabled.
    void Render();

    IVec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// Half of the view's width and height, in world units.
    Vec2 HalfSize() const { return {orthographicSize * Aspect(), orthographicSize}; }
    /// From the world to the view's -1..1.
    Mat4 ViewProjection() const;

    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToViewportPoint(Vec3 point) const { return point / Vec3{PixelSize(), 1}; }
    Vec3 ViewportToScreenPoint(Vec3 point) const { return point * Vec3{PixelSize(), 1}; }

    /// Half of the view's height, in world units.
    float orthographicSize = 5;
    /// Cameras draw by rising depth, those with a target first.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.078f, 0.22f, 0.306f, 1};
    /// Where the view begins, for what places itself just in front of the camera.
    float nearClipPlane = 0.3f;
    /// Null for the screen. An enabled camera fills its target whenever the screen is drawn.
    std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace ringlets
