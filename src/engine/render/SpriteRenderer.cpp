/*
 * Submits one tinted sprite to the draw list, mirrored if asked; without a sprite it submits
 * nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ringlets {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

Bounds SpriteRenderer::LocalBounds() const {
    return sprite ? sprite->LocalBounds().Transformed(Flip()) : Bounds{};
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return;
    // The flip stands on the right, so it acts first, in the object's own space, and mirrors about
    // the pivot.
    if (flipX || flipY) list.SetTransform(Owner().WorldMatrix() * Flip());
    list.AddSprite(*sprite, color);
}

Mat4 SpriteRenderer::Flip() const {
    return glm::scale(Mat4{1}, {flipX ? -1 : 1, flipY ? -1 : 1, 1});
}

}  // namespace ringlets
