#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace ringlets {

struct Sprite;
class Texture;

/// Shows a sprite, or a plain colour when it has none. A sprite with a border is sliced. A canvas unit
/// is a pixel of the drawing, and a rectangle that has no size when it is created takes the sprite's.
class UiImage final : public Graphic, public ILayoutSource {
public:
    /// The side from which `fillAmount` uncovers it.
    enum class FillFrom { Left, Right, Bottom, Top };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Draw(DrawList& list, const Paint& paint) const override;
    LayoutSize LayoutAlong(Axis axis) const override;

    std::shared_ptr<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    std::shared_ptr<Sprite> overrideSprite;
    bool preserveAspect = false;
    float borderScale = 1;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

private:
    Rect DrawnRect(const Sprite* shown) const;
    Rect FilledPart(const Rect& rect) const;
};

/// Shows a texture. Unlike an image it does not keep touches from the game.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Paint& paint) const override;

    std::shared_ptr<Texture> texture;
};

}  // namespace ringlets
