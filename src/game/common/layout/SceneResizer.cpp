/*
 * Measures the screen and sizes the main camera for it. OnCreate stores height over width; the
 * first frame sets the size and then posts evEndSceneResizer, so that listeners find the camera
 * ready. A game scene authored for iPad_Pro takes fixed sizes, and other cases follow a line
 * through the authored size.
 */
#include "game/common/layout/SceneResizer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

/// Camera sizes lie on a line over the aspect ratio, through this point and the authored one.
constexpr Vec2 START{-0.4f, -1.6f};
constexpr std::array kReferenceAspects{1.33f, 1.43f, 1.77f, 2.16f};  // by device

float MakeoverSize(float aspect) {
    if (aspect <= 1.4f || aspect >= 2) return 16.6f;
    return static_cast<double>(aspect) < 1.66 ? 13 : 15;
}

}  // namespace

float FittedCameraSize(Vec2 authored, float aspectRatio) {
    // At the authored aspect the result is the authored size. A size of 14 authored for 1.33
    // becomes about 17.97 at 1.77.
    return authored.y + (aspectRatio - authored.x) * (START.y - authored.y) / (START.x - authored.x);
}

void SceneResizer::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Device", Device);
}

void SceneResizer::OnCreate() {
    aspectRatio = static_cast<float>(TheScreen().Height()) / static_cast<float>(TheScreen().Width());
}

void SceneResizer::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    CalculateCameraSize();
    Post(EventBase::evEndSceneResizer);
}

SceneResizer::EnumDevice SceneResizer::GetDeviceType() const {
    if (aspectRatio < 1.35f) return EnumDevice::iPad_Pro;
    if (aspectRatio < 1.45f) return EnumDevice::iPad_11;
    return aspectRatio <= 2.1f ? EnumDevice::iPhone : EnumDevice::iPhone_X;
}

void SceneResizer::CalculateCameraSize() {
    // Devices count from 1. A zero would wrap round to a huge index, which the check below also
    // catches.
    const auto index = static_cast<std::size_t>(Device) - 1;
    if (index >= kReferenceAspects.size()) return;
    float& size = Camera::Main()->orthographicSize;
    size = GetYValueFromKnowPoint({kReferenceAspects[index], size});
}

float SceneResizer::GetYValueFromKnowPoint(Vec2 point) const {
    // Exact comparison works because the value was copied from the same array.
    if (point.x == kReferenceAspects.front() && TheWorld().ActiveSceneName() == Constants::GAME_SCENE_NAME) {
        return MakeoverSize(aspectRatio);
    }
    return FittedCameraSize(point, aspectRatio);
}

}  // namespace ringlets
