/*
 * Simulates chains of bodies in a world without gravity and turns each into a flat ribbon of
 * vertices. The constructor builds the chains once; Frame then pushes their free ends, steps the
 * world and rebuilds the ribbons from the new positions. The world owns the bodies that the chains
 * point to.
 */
#include "BareHair.h"

namespace ringlets {

namespace {

constexpr int kChainCount = kHairStrandCount + kStrandRows[kMoustacheRow].count;
constexpr float kLink = 3, kDrag = 40, kImpulse = 30, kStep = 0.02f;

}  // namespace

BareHair::BareHair() : chains(kChainCount) {
    for (Chain& chain : chains) {
        for (int i = 0; i < kControlPointCount; ++i) {
            b2BodyDef body;
            // The first body is kinematic, so impulses and joints cannot move it and it anchors
            // the chain.
            body.type = i == 0 ? b2_kinematicBody : b2_dynamicBody;
            body.position = {0, kLink * static_cast<float>(i)};
            body.linearDamping = kDrag;
            chain.bodies[i] = world.CreateBody(&body);
            if (i == 0) continue;
            b2DistanceJointDef joint;
            joint.bodyA = chain.bodies[i - 1];
            joint.bodyB = chain.bodies[i];
            // With maxLength set too, a link cannot stretch beyond 3.
            joint.length = joint.maxLength = kLink;
            world.CreateJoint(&joint);
        }
    }
}

void BareHair::Frame() {
    for (Chain& chain : chains) {
        const Vec2 push = random.InsideUnitCircle() * kImpulse;
        chain.bodies.back()->ApplyLinearImpulseToCenter({push.x, push.y}, true);
    }
    world.Step(kStep, 8, 3);
    for (Chain& chain : chains) BuildRibbon(chain);
}

void BareHair::BuildRibbon(Chain& chain) {
    std::array<Vec3, kControlPointCount> points;
    for (int i = 0; i < kControlPointCount; ++i)
        points[i] = {chain.bodies[i]->GetPosition().x, chain.bodies[i]->GetPosition().y, 0};
    chain.path.Interpolate(points, 0.5f);
    const std::vector<Vec3>& line = chain.path.GetDrawingPoints0();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The first point has none before it and looks ahead instead, so the line needs at least
        // two points.
        const Vec2 along = Normalized(Vec2{i == 0 ? line[1] - line[0] : line[i] - line[i - 1]});
        // The two vertices lie one unit to either side: for a direction of (0, 1) they are at x +
        // 1 and x - 1.
        chain.vertices[2 * i] = Vec2{line[i]} + Vec2{along.y, -along.x};
        chain.vertices[2 * i + 1] = Vec2{line[i]} - Vec2{along.y, -along.x};
    }
}

}  // namespace ringlets
