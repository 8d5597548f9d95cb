#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Puts its object at a point of a camera's view when it is created.
class PositionByScreenSize final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Camera> ReferenceCamera;
    float PercentageX = 0, PercentageY = 0;  // 0 to 100, from the bottom left
    bool UseZcoord = false;                  // without it the object takes the camera's depth
    float DistanceFromCamera = 0;
};

/// Puts its object at a point of the main camera's view on its first frame.
class ViewportPositioning final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    float ViewportX = 0, ViewportY = 0;  // 0 to 1, from the bottom left
    float z = 10;
};

/// Scales its object so that a sprite covers a share of the view's height.
class ScaleByScreenSize final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<Camera> ReferenceCamera;
    float PercentageY = 0;  // 0 to 1
    Ref<SpriteRenderer> RenderBox;
};

}  // namespace ringlets
