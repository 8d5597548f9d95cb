/*
 * Registers enabled cameras with the render world, which does the drawing, and converts points
 * between the world and the camera's picture. The conversions share one orthographic model: the
 * owner's position and rotation, and half the visible size.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"

namespace ringlets {

Ref<Camera> Camera::Main() {
    for (Camera* camera : TheRenderWorld().Cameras()) {
        // The first match in the render world's order wins.
        if (camera->Owner().Tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

Signal<Camera&>& Camera::PostRender() {
    return TheRenderWorld().CameraRendered;
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("nearClipPlane", nearClipPlane);
}

void Camera::OnEnable() {
    TheRenderWorld().Add(*this);
}

void Camera::OnDisable() {
    TheRenderWorld().Remove(*this);
}

void Camera::Render() {
    TheRenderWorld().Render(*this);
}

IVec2 Camera::PixelSize() const {
    // A camera that draws into a texture takes its shape from there, not from the screen.
    return targetTexture ? targetTexture->Size() : TheScreen().Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewProjection() const {
    // Undoes the owner's position first, then its rotation.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
    // Brings x and y at the picture's edges to -1 and 1, and leaves z unscaled.
    return glm::scale(Mat4{1}, Vec3{1.0f / HalfSize(), 1}) * view;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Viewport 0 to 1 becomes -1 to 1: (0.5, 0.5) is the camera's axis.
    const Vec3 local{(Vec2{point} * 2.0f - 1.0f) * HalfSize(), point.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    return {Vec2{local} / HalfSize() * 0.5f + 0.5f, local.z};
}

}  // namespace ringlets
