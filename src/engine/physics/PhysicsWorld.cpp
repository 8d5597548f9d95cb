/*
 * Keeps a Box2D world in line with the scene and advances it in the application's physics phase.
 * Bodies, joints and colliders register while enabled, as plain pointers, so each must be removed
 * before it dies. Step copies the scene's state into Box2D, runs the solver, copies the result
 * back and then reports triggers. Solid colliders become fixtures on their body, or on the ground
 * when they have none; triggers get no fixtures and are found by comparing world shapes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/Joint2D.h"
#include "engine/scene/Application.h"

namespace ringlets {

namespace {

// Solver passes for each step: more of them hold contacts and joints more firmly, but cost more
// time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Lets Box2D ask the layer matrix. A fixture's user data is its layer.
class LayerFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Asking from one side is enough, whichever fixture comes first, because LetLayersMeet
        // writes both sides.
        return (*meetings)[a->GetUserData().pointer].Has(static_cast<int>(b->GetUserData().pointer));
    }

    const std::array<LayerMask, kLayerCount>* meetings = nullptr;
};

// Leaves room for rounding when corners are converted to a body's frame; without it, fixtures
// would be rebuilt and their contacts lost for no visible change.
bool IsAboutEqual(const Shape2D& a, const Shape2D& b) {
    return std::abs(a.radius - b.radius) < b2_linearSlop &&
           std::ranges::equal(a.corners, b.corners,
                              [](Vec2 p, Vec2 q) { return glm::distance(p, q) < b2_linearSlop; });
}

/// Round shapes become a row of circles, and polygons a fan of triangles.
std::vector<b2Fixture*> MakeFixtures(b2Body& body, const Shape2D& shape, int layer) {
    std::vector<b2Fixture*> fixtures;
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        // Density stays at its default of 0, so fixtures add no mass: Rigidbody2D sets that
        // itself.
        definition.userData.pointer = layer;
        fixtures.push_back(body.CreateFixture(&definition));
    };
    const auto& corners = shape.corners;
    if (shape.radius > 0) {
        // Keeps neighbouring circles at most half a radius apart, so that the row has nearly
        // straight sides. Ends 1 apart with radius 0.5 give 4 gaps and five circles, 0.25 apart; a
        // lone corner gives 0 gaps and one circle.
        const int gaps = ToInt(std::ceil(2 * glm::distance(corners.front(), corners.back()) / shape.radius));
        for (int i = 0; i <= gaps; ++i) {
            const Vec2 center = Lerp(corners.front(), corners.back(), InverseLerp(0, gaps, i));
            b2CircleShape circle;
            circle.m_p = {center.x, center.y};
            circle.m_radius = shape.radius;
            add(circle);
        }
    }
    // Each triangle joins the first corner to the next two, so four corners give 0-1-2 and 0-2-3.
    // Circles and capsules have fewer than three corners and add nothing here.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const b2Vec2 points[]{
            {corners[0].x, corners[0].y}, {corners[i - 1].x, corners[i - 1].y}, {corners[i].x, corners[i].y}};
        // The cross product is twice the triangle's area. Corners on one line give almost none,
        // and Box2D cannot make a polygon of them.
        if (std::abs(b2Cross(points[1] - points[0], points[2] - points[0])) < b2_linearSlop) continue;
        b2PolygonShape triangle;
        triangle.Set(points, 3);
        add(triangle);
    }
    return fixtures;
}

// Looks up through the parents, so colliders on several objects can make up one body.
Ref<Rigidbody2D> BodyOf(const Collider2D& collider) {
    return collider.Owner().GetComponentInParent<Rigidbody2D>();
}

}  // namespace

void PhysicsSettings::Describe(Fields& fields) {
    fields("gravity", gravity);
    fields("meetings", meetings);
}

// Bodies apply gravity and drag themselves, so that their speed limit comes after both.
PhysicsWorld::PhysicsWorld() : world{std::make_unique<b2World>(b2Vec2{0, 0})} {
    // A default body is static and sits at the origin. It carries the colliders without a body and
    // the joints tied to a world point.
    const b2BodyDef groundDefinition;
    ground = world->CreateBody(&groundDefinition);
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(false);
    // Box2D keeps only a pointer to the filter, so the filter lives in the application's state
    // rather than on the stack.
    auto& filter = AppState<LayerFilter>();
    filter.meetings = &meetings;
    world->SetContactFilter(&filter);

    // Without the asset, gravity keeps its default and no layers meet until LetLayersMeet is
    // called.
    if (const auto settings = LoadAsset<PhysicsSettings>("physics")) {
        gravity = settings->gravity;
        for (const auto& [name, mask] : settings->meetings) {
            for (int other = 0; other < kLayerCount; ++other) {
                if (mask.Has(other)) LetLayersMeet(LayerNamed(name), other);
            }
        }
    }
    TheApplication().Phase(FramePhase::Physics).Connect(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld() = default;

// Works both ways, so the settings need to name a pair under just one of its layers. It only adds:
// no call here parts layers again.
void PhysicsWorld::LetLayersMeet(int layer, int otherLayer) {
    meetings.at(layer).bits |= LayerMask::Of(otherLayer).bits;
    meetings.at(otherLayer).bits |= LayerMask::Of(layer).bits;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    // The body starts static at the origin. Rigidbody2D places it right after this call, and gives
    // it its type and mass before the next step.
    const b2BodyDef definition;
    body.body = world->CreateBody(&definition);
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    // DestroyBody also destroys the joints and fixtures attached to it, so whatever points to them
    // must be cleared first. Connect stored the Joint2D in the user data.
    for (b2JointEdge* edge = body.body->GetJointList(); edge; edge = edge->next) {
        reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer)->joint = nullptr;
    }
    for (ColliderEntry& entry : colliders) {
        if (entry.body == body.body) RemoveFixtures(entry);
    }
    world->DestroyBody(std::exchange(body.body, nullptr));
    std::erase(bodies, &body);
}

void PhysicsWorld::Remove(Joint2D& joint) {
    if (joint.joint) world->DestroyJoint(std::exchange(joint.joint, nullptr));
    std::erase(joints, &joint);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    // The collider must have been added, as the entry found is used without a test.
    const auto entry = std::ranges::find(colliders, &collider, &ColliderEntry::collider);
    RemoveFixtures(*entry);
    colliders.erase(entry);
}

void PhysicsWorld::Step() {
    const float step = TheClock().fixedDeltaTime;
    // The order matters: bodies take their type, mass and placement first, because springs read
    // the masses and fixtures are laid out in the body's frame.
    for (Rigidbody2D* body : bodies) body->BeforeStep(step, gravity);
    for (Joint2D* joint : joints) joint->BeforeStep(*world, *ground);
    for (ColliderEntry& entry : colliders) RefreshFixtures(entry);
    world->Step(step, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies) body->AfterStep();
    // Last, so that shapes are compared where the step left them, and handlers may enable or
    // disable components while none of the lists above is being walked.
    ReportTriggers();
}

LayerMask PhysicsWorld::LayersMetBy(const Collider2D& collider) const {
    return meetings[collider.Owner().Layer()];
}

void PhysicsWorld::RefreshFixtures(ColliderEntry& entry) {
    const Collider2D& collider = *entry.collider;
    if (collider.isTrigger || LayersMetBy(collider).bits == 0) return RemoveFixtures(entry);

    const Ref<Rigidbody2D> owner = BodyOf(collider);
    // While its body is disabled, a collider stands on the ground body like one without any.
    b2Body* body = owner && owner->body ? owner->body : ground;
    Shape2D shape = collider.WorldShape();
    for (Vec2& corner : shape.corners) {
        // In the body's frame, a collider that moves with its body keeps the same shape, so its
        // fixtures survive. One on the ground gets new fixtures whenever it moves.
        const b2Vec2 local = body->GetLocalPoint({corner.x, corner.y});
        corner = {local.x, local.y};
    }
    if (body == entry.body && IsAboutEqual(shape, entry.shape)) return;
    RemoveFixtures(entry);
    entry = {entry.collider, body, shape, MakeFixtures(*body, shape, collider.Owner().Layer())};
}

void PhysicsWorld::RemoveFixtures(ColliderEntry& entry) {
    for (b2Fixture* fixture : entry.fixtures) entry.body->DestroyFixture(fixture);
    entry.fixtures.clear();
    // No live body equals null, so the next refresh builds the fixtures again.
    entry.body = nullptr;
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() const {
    std::vector<Overlap> found;
    for (const ColliderEntry& trigger : colliders) {
        if (!trigger.collider->isTrigger) continue;
        const LayerMask met = LayersMetBy(*trigger.collider);
        for (const ColliderEntry& other : colliders) {
            // The body test also skips the trigger itself, and pairs where neither has a body,
            // since two empty references are equal. Two triggers can be found twice, once from
            // each side.
            if (!met.Has(other.collider->Owner().Layer()) ||
                BodyOf(*trigger.collider) == BodyOf(*other.collider))
                continue;
            if (trigger.collider->WorldShape().Overlaps(other.collider->WorldShape())) {
                found.emplace_back(trigger.collider, other.collider);
            }
        }
    }
    return found;
}

void PhysicsWorld::ReportTriggers() {
    // Compares the last step's pairs with the new ones: from {A,B}, {A,C} to {A,C}, {A,D}, A
    // reports that B left and then that D came. Pairs in both lists stay silent.
    const std::vector<Overlap> before = std::exchange(overlaps, FindOverlaps());
    const auto lacks = [](const std::vector<Overlap>& list, const Overlap& overlap) {
        return overlap.first && std::ranges::find(list, overlap) == list.end();
    };
    for (const Overlap& overlap : before) {
        if (lacks(overlaps, overlap)) overlap.first->TriggerExited.Raise(overlap.second);
    }
    for (const Overlap& overlap : overlaps) {
        if (lacks(before, overlap)) overlap.first->TriggerEntered.Raise(overlap.second);
    }
}

}  // namespace ringlets
