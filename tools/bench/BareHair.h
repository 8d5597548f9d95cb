#pragma once

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/hair/BezierPath.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

/// The least that a head of hair can cost: 141 chains in Box2D, sampled into ribbons, and no engine.
class BareHair {
public:
    BareHair();
    void Frame();

private:
    struct Chain {
        std::array<b2Body*, kControlPointCount> bodies{};
        BezierPath path{kSkeletonPointCount};
        std::array<Vec2, 2 * std::size_t{kSkeletonPointCount}> vertices{};
    };

    static void BuildRibbon(Chain& chain);

    b2World world{{0, 0}};
    std::vector<Chain> chains;
    RandomGenerator random;
};

}  // namespace ringlets
