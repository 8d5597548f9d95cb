#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layers.h"

class b2Body;
class b2Fixture;
class b2World;

namespace ringlets {

class Joint2D;
class Rigidbody2D;

/// The asset "physics".
class PhysicsSettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    Vec2 gravity{0, -9.81f};
    /// For a layer's name, the layers whose colliders it meets. All others pass through each other.
    std::map<std::string, LayerMask> meetings;
};

/// Steps every live body, joint and collider; they add and remove themselves.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void LetLayersMeet(int layer, int otherLayer);

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Joint2D& joint) { joints.push_back(&joint); }
    void Remove(Joint2D& joint);
    void Add(Collider2D& collider) { colliders.push_back({&collider}); }
    void Remove(Collider2D& collider);

    Vec2 gravity{0, -9.81f};

private:
    /// A collider, and what stands for it in Box2D while it can push or be pushed.
    struct ColliderEntry {
        Collider2D* collider;
        b2Body* body = nullptr;
        Shape2D shape{};  // in the body's frame
        std::vector<b2Fixture*> fixtures{};
    };
    using Overlap = std::pair<Ref<Collider2D>, Ref<Collider2D>>;  // a trigger, and what is in it

    void Step();
    void RefreshFixtures(ColliderEntry& entry);
    static void RemoveFixtures(ColliderEntry& entry);
    std::vector<Overlap> FindOverlaps() const;
    void ReportTriggers();
    LayerMask LayersMetBy(const Collider2D& collider) const;

    std::unique_ptr<b2World> world;
    b2Body* ground;
    std::array<LayerMask, kLayerCount> meetings{};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Joint2D*> joints;
    std::vector<ColliderEntry> colliders;
    std::vector<Overlap> overlaps;
};

inline PhysicsWorld& ThePhysics() {
    return AppState<PhysicsWorld>();
}

}  // namespace ringlets
