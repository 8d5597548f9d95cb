#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace ringlets {

/// Rounds the corners of a graphic. It must not be sliced, and a plain colour will do.
class UIRoundedCorners final : public Component {
public:
    enum class CornersBehaviour { Uniform, Independent };
    /// A percentage is a fraction of the largest corner that fits.
    enum class RadiusType { Absolute, Percentage };

    void Describe(Fields& fields) override;
    void OnEnable() override { OnValuesChanged(); }
    void OnDestroy() override;

    /// Call it after changing a field, or the graphic's sprite.
    void OnValuesChanged();
    ringlets::Rect Rect() const { return image->Rectangle().LocalRect(); }

    CornersBehaviour cornersBehaviour = CornersBehaviour::Uniform;
    RadiusType radiusType = RadiusType::Absolute;
    float radius = 40;
    Vec4 radiuses{40};   // top left, top right, bottom right, bottom left
    Ref<Graphic> image;  // the one beside it when empty

private:
    void Validate();
    void Refresh();
    Vec4 Radii() const;

    std::shared_ptr<Material> material;
    Vec4 outerUV{0, 0, 1, 1};
};

}  // namespace ringlets
