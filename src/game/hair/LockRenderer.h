#pragma once

#include <array>
#include <memory>

#include "engine/render/MeshRenderer.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

/// Draws a strand's ribbon only as wide as its texture shows anything. Ribbons lie many deep, and their
/// clear margins would cost as much to draw as the hair.
class LockRenderer final : public MeshRenderer {
public:
    /// For each point of the ribbon, the lowest and highest v that shows between its neighbours.
    using Silhouette = std::array<Vec2, kSkeletonPointCount>;

    void Submit(DrawList& list) override;

private:
    const Texture* measuredTexture = nullptr;
    const Silhouette* silhouette = nullptr;
};

}  // namespace ringlets
