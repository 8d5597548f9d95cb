#pragma once

#include "engine/render/Renderer.h"

namespace ringlets {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;

private:
    Mat4 Flip() const;
};

}  // namespace ringlets
