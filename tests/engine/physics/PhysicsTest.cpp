/*
 * Lets simulated game time run over 2D bodies, joints and colliders, and asks ray and sphere
 * questions of 3D quads. A test builds scene objects with CreateObject or AddBody, moves time on
 * with Wait or Step, then reads where things came to rest. The point, ray and sphere tests take no
 * step at all, so a query has to see positions, scales and sizes set just before it.
 */
#include "engine/physics/Collider3D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class PhysicsTest : public GameTest {
protected:
    static Ref<Rigidbody2D> AddBody(Vec2 position, BodyType type = BodyType::Dynamic) {
        const auto object = CreateObject("Body");
        object->SetPosition2D(position);
        const auto body = object->AddComponent<Rigidbody2D>();
        body->SetType(type);
        return body;
    }

    template <class Joint>
    static Ref<Joint> Hang(const Ref<Rigidbody2D>& body, const Ref<Rigidbody2D>& from, float distance) {
        const auto joint = body->Owner().AddComponent<Joint>();
        joint->connectedBody = from;
        joint->distance = distance;
        return joint;
    }
};

// At unit mass the impulse gives a speed of 40, and drag of 40 per second limits the whole travel
// to 40 / 40 = 1. The velocity is compared exactly, so the body must really come to a stop, not
// just crawl.
TEST_F(PhysicsTest, OnlyDynamicBodiesTakeImpulsesAndDragStopsThem) {
    const auto free = AddBody({0, 0}), kinematic = AddBody({0, 0}, BodyType::Kinematic),
               frozen = AddBody({0, 0});
    frozen->freezePosition = true;
    // With gravity on, the body would settle at a steady falling speed and its velocity would
    // never be zero.
    free->gravityScale = 0;
    for (const auto& body : {free, kinematic, frozen}) {
        body->linearDrag = 40;
        body->AddImpulse({40, 0});
    }
    Wait(1);
    EXPECT_NEAR(free->Position().x, 1, 0.01);
    EXPECT_EQ(free->velocity, Vec2{0});
    EXPECT_EQ(kinematic->Position(), Vec2{0});
    EXPECT_EQ(frozen->Position(), Vec2{0});
}

TEST_F(PhysicsTest, JointedBodiesRideWithTheirParentAndOutliveEachOther) {
    const auto parent = CreateObject("Parent");
    // The weight starts 1 below its anchor on a rope of 2, so it first falls until the rope is
    // taut, at y = -2. Moving the parent by 50 must then carry both bodies and leave the weight at
    // (50, -2).
    const auto top = AddBody({0, 0}, BodyType::Kinematic), weight = AddBody({0, -1});
    for (const auto& body : {top, weight}) body->Owner().SetParent(parent);
    const auto rope = Hang<DistanceJoint2D>(weight, top, 2);
    rope->maxDistanceOnly = true;
    Wait(1);
    parent->SetPosition2D({50, 0});
    Wait(0.5);
    EXPECT_LT(glm::distance(weight->Position(), Vec2{50, -2}), 0.02f);

    rope->distance = 0.5f;
    top->MovePosition({50, 9});  // farther than Box2D moves anything in a step
    Step(4);
    EXPECT_EQ(top->Position(), Vec2(50, 9));
    EXPECT_LT(glm::distance(weight->Position(), top->Position()), 0.55f);

    // The anchor goes before the joint that refers to it, both within one frame. The wait then
    // runs the steps in which neither may be touched any more.
    Destroy(Ref{&top->Owner()});
    Destroy(Ref<Component>{rope});
    Wait(0.1);
}

TEST_F(PhysicsTest, ASpringSettlesAtItsChangedDistance) {
    const auto weight = AddBody({0, -1});
    // With no connected body the spring hangs from a fixed point in the world, here the origin, so
    // the settled y is the negative distance.
    const auto spring = Hang<SpringJoint2D>(weight, nullptr, 1);
    spring->frequency = 5;
    spring->dampingRatio = 1;
    Wait(0.5);
    spring->distance = 2.4f;
    Wait(2);
    // At 5 Hz the weight sags by g / (2π · 5)², about 0.01 for a gravity near 10, which the
    // tolerance covers.
    EXPECT_NEAR(weight->Position().y, -2.4, 0.05);
}

TEST_F(PhysicsTest, PointTestsFollowThePlacementAtOnce) {
    const auto object = CreateObject("Shapes");
    const auto capsule = object->AddComponent<CapsuleCollider2D>();
    const auto notched = object->AddComponent<PolygonCollider2D>();
    capsule->size = {1, 3};
    // The fourth point cuts a notch from the top edge down to the centre. (0.8, 0.5) lies in the
    // right arm and (0, 0.5) in the notch, which a convex hull would wrongly fill.
    notched->points = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};
    EXPECT_TRUE(notched->OverlapPoint({0.8f, 0.5f}));
    EXPECT_FALSE(notched->OverlapPoint({0, 0.5f}));

    object->SetPosition2D({10, 0});
    object->SetAngle(90);
    object->SetLocalScale(Vec3{2});
    // Scaled by 2 and turned by 90 degrees, the capsule is 6 long and 2 thick and spans x from 7
    // to 13. Its end cap has radius 1 around (12, 0), so (12.9, 0.9), about 1.27 away, is outside
    // although the bounds contain it.
    EXPECT_TRUE(capsule->OverlapPoint({12.9f, 0}));
    EXPECT_FALSE(capsule->OverlapPoint({12.9f, 0.9f}));
    EXPECT_NEAR(capsule->WorldBounds().Size().x, 6, 1e-3);
    capsule->SetEnabled(false);
    EXPECT_FALSE(capsule->OverlapPoint({10, 0}));
}

TEST_F(PhysicsTest, OnlyPairedLayersTriggerAndCollide) {
    const int paired = LayerNamed("Paired");
    ThePhysics().LetLayersMeet(paired, paired);
    const auto gate = CreateObject("Gate")->AddComponent<BoxCollider2D>();
    gate->isTrigger = true;
    const auto floor = CreateObject("Floor")->AddComponent<BoxCollider2D>();
    floor->offset = {0, -3};
    const auto ball = AddBody({0, 2}), ghost = AddBody({0, 2});
    for (const auto& body : {ball, ghost}) body->Owner().AddComponent<CircleCollider2D>();
    // The ghost is left out and keeps its first layer, so it falls through both the gate and the
    // floor.
    for (SceneObject* object : {&gate->Owner(), &floor->Owner(), &ball->Owner()}) object->SetLayer(paired);
    std::string heard;
    gate->TriggerEntered.Connect(gate, [&](const auto&) { heard += "in "; });
    gate->TriggerExited.Connect(gate, [&](const auto&) { heard += "out "; });

    Wait(2);
    EXPECT_EQ(heard, "in out ");
    // The floor's box is centred at -3 and the ball rests 1 above that, the sum of their half
    // heights.
    EXPECT_NEAR(ball->Position().y, -2, 0.05);
    EXPECT_LT(ghost->Position().y, -10);

    ball->SetType(BodyType::Kinematic);
    // The gate sits at the origin, so moving the ball back there must count as a new entry, even
    // for a kinematic body.
    ball->MovePosition({0, 0});
    Wait(0.1);
    EXPECT_EQ(heard, "in out in ");
}

TEST_F(PhysicsTest, RaysAndSpheresFindQuads) {
    const auto far = CreateObject("Far")->AddComponent<Collider3D>(),
               near = CreateObject("Near")->AddComponent<Collider3D>();
    far->Owner().SetPosition({0, 0, 5});
    far->Owner().SetLocalScale({4, 8, 1});
    near->size = Vec3{3};
    near->Owner().SetLayer(LayerNamed("Other"));

    // The direction is deliberately not of unit length. Hits come sorted by distance: the near
    // quad is first although it was created second.
    const auto hits = RaycastAll({1, -1, -10}, {0, 0, 2});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].point, Vec3(1, -1, 5));
    // The far quad is 4 by 8 around the origin, so the hit at (1, -1) maps to (1 + 2) / 4 = 0.75
    // and (-1 + 4) / 8 = 0.375.
    EXPECT_EQ(hits[1].textureCoord, Vec2(0.75f, 0.375f));
    EXPECT_EQ(Raycast({1, -1, -10}, {0, 0, 1}, LayerMask::Of(kDefaultLayer))->collider, far);
    EXPECT_FALSE(Raycast({3, 0, -10}, {0, 0, 1}));
    // The sphere reaches left to x = 1.5 and so overlaps the far quad, whose edge is at x = 2. The
    // near quad is 5 away in depth.
    EXPECT_THAT(OverlapSphere({2.5f, 0, 5}, 1), testing::ElementsAre(far));
}

}  // namespace

}  // namespace ringlets
