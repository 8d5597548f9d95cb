#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace ringlets {

class DrawList;
class Material;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public UiComponent {
public:
    /// What the canvas has worked out for one drawing.
    struct Paint {
        float alpha;          // of the groups above
        float pixelsPerUnit;  // on the screen
    };

    void Describe(Fields& fields) override;
    void OnCreate() override { Rectangle(); }
    virtual void Draw(DrawList& list, const Paint& paint) const = 0;

    Color color = kWhite;
    /// A second colour, multiplied in: a control darkens its graphic with it while pressed.
    Color tint = kWhite;
    /// Whether its rectangle takes touches, whatever it shows.
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

protected:
    Color Shown(Color base, const Paint& paint) const { return base * tint * kWhite.WithAlpha(paint.alpha); }
};

}  // namespace ringlets
