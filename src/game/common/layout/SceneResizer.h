#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// The camera size for a screen of that height over width, from the size (y) authored for another (x).
float FittedCameraSize(Vec2 authored, float aspectRatio);

/// On the main camera: measures the screen's shape once, and sizes the camera so that the scene fits.
class SceneResizer final : public OrluxBehaviour {
public:
    enum class EnumDevice { iPad_Pro = 1, iPad_11, iPhone, iPhone_X };

    /// The camera has its size before anything is laid out for it.
    static constexpr int kOrder = -900;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    EnumDevice GetDeviceType() const;
    bool HaveAlreadyCalculated() const { return aspectRatio != 0; }
    void CalculateCameraSize();
    /// The camera size for this screen, from a reference aspect ratio (x) and the size authored for it (y).
    float GetYValueFromKnowPoint(Vec2 point) const;

    /// What the scene was authored for.
    EnumDevice Device = EnumDevice::iPad_Pro;
    /// Height over width.
    float aspectRatio = 0;
};

}  // namespace ringlets
