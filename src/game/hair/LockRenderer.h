#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/MeshRenderer.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

/// Draws a strand's ribbon only as wide as its texture shows anything. Ribbons lie many deep, and their
/// clear margins would cost as much to draw as the hair.
class LockRenderer final : public MeshRenderer {
public:
    /// For each point of the ribbon, the lowest and highest v that shows between its neighbours.
    using Silhouette = std::array<Vec2, kSkeletonPointCount>;

    /// Turns colours that water has darkened to `light` of their own into the vertex colours of a lock:
    /// the colour dry, with `light` as alpha. The hair's shaders paint the dry lock, then take the water's
    /// share of its light, so that wet hair is evenly darker whatever its colour.
    static void ShowWater(std::span<Color> colors, float light);

    void Submit(DrawList& list) override;

private:
    Ref<CustomLineRenderer> ribbon;
    const Texture* measuredTexture = nullptr;
    const Silhouette* silhouette = nullptr;
};

}  // namespace ringlets
