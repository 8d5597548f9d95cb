// Combing, cutting, growing, shaving and blowing a strand.

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/EventGame.h"
#include "game/hair/HairDrag.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

// Changes a strand's length and pushes it about. The shortening tools set the joint distance, the
// control points and the renderer's length together and then call RefreshHair, because a joint
// that disagrees with its points would pull them away. Cutting and blading share the lock in
// CutIndexMax, which lasts until RemoveLock. Shaving shortens the strand before hiding it, and
// growth brings a hidden one back through Regrow.
constexpr float kShortestCuttable = kMinHairCutLength + 0.1f;
constexpr float kGrowthImpulse = 30;

/// How a joint lengthens under the growth tool.
struct Growth {
    float speed;  // units a second
    float shortest, longest;
};
// The limits are for one link of three, so hair grows up to 9 units at 3 a second, and a moustache
// up to 3.6 at 1 a second.
constexpr Growth kHairGrowth{1, 0.1f, 3};
constexpr Growth kMoustacheGrowth{1 / 3.0f, 0.05f, 1.2f};
constexpr float kMoustacheDroop = 0.25f;  // the slope at which it grows back

}  // namespace

bool HairObject::CombHair(Vec2 position, float Distance, Vec2 delta, float VelocityMagnitude,
                          bool NoPhysics) {
    if (!IsRibbonShown()) return false;
    const Vec2 push = delta * VelocityMagnitude;
    bool isHit = false;
    for (int i = 0; i < kControlPointCount; ++i) {
        if (SquaredLength(PointPosition(i) - position) > Distance * Distance) continue;
        // Every point in reach is moved, so the loop goes on after the first hit.
        NoPhysics ? Point(i).MoveWithoutPhysics(push) : Point(i).SetDragVelocity(push);
        isHit = true;
    }
    return isHit;
}

bool HairObject::CutHair(Vec2 position, float Distance, const Ref<ParticleSystem>& smallHair) {
    if (!IsHairVisible() || _lineRender->GetActualMeshLength() <= kShortestCuttable) return false;
    // Stores the new position while comparing with the old one, so a tool at rest does not cut.
    if (SquaredLength(position - std::exchange(previousPosition, position)) < 1e-10f) return false;
    if (!IsInReach(position, Distance)) return false;
    // Posted before the lock is tested, so it also goes out for a touch that shortens nothing.
    Post(EventGame::evHairCut);

    const int index = _lineRender->GetNearestSkeletonIndex(position);
    if (!TakeCutLock(index)) return false;
    const float newLength = _lineRender->GetMeshLengthBySkeletonIndex(index);
    if (newLength < kMinHairCutLength) return false;
    EmitParticles(index, smallHair, position, 5, 8);
    // A rest of less than 0.1 above the minimum is cut to the minimum, as the test at the top
    // would refuse to cut it later.
    ShortenTo(index, newLength < kShortestCuttable ? kMinHairCutLength : newLength, Texture_Type::NONE);
    return true;
}

bool HairObject::TakeCutLock(int index) {
    // With a lock at 10, cuts at 10 or 12 are refused and one at 7 passes.
    if (CutIndexMax && *CutIndexMax <= index) return false;
    // Stores the index at the minimum length, not the index of this cut, so the rest of the stroke
    // can cut only nearer the root than that.
    CutIndexMax = _lineRender->GetSkeletonIndexByActualMeshLength(kMinHairCutLength, true);
    _lineRender->SetActualLength(3 * JointDistance());
    return true;
}

void HairObject::ShortenTo(int index, float newLength, Texture_Type type) {
    _lineRender->CutMesh(index, Owner().LocalScale().x);
    ModifyJointDistance(newLength);
    const std::vector<Vec3>& res = _path.GetDrawingPoints0();
    // Still reads the curve from before the cut, which RefreshHair replaces further down. For
    // index 20 the points go to samples 6, 12 and 20.
    Point(1).Owner().SetLocalPosition(res[index / 3]);
    Point(2).Owner().SetLocalPosition(res[2 * static_cast<std::size_t>(index / 3)]);
    Point(3).Owner().SetLocalPosition(res[index]);
    // Has to precede RefreshHair, which takes the ribbon's width from this length.
    SetActualLength(newLength);
    RefreshHair();
    AskDireclyForNewTexture(type);
}

void HairObject::HairGrowth(Vec2 position, float Distance) {
    if (!IsInReach(position, Distance)) return;
    if (!IsRibbonShown()) Regrow();
    if (_lineRender->GetCurrentEffectiveMeshLength() >= kMaxHairLength) return;

    const Growth& growth = isMustache ? kMoustacheGrowth : kHairGrowth;
    // A link of 0.5 on hair becomes 0.52 after a frame of 0.02 seconds.
    SetLength(std::clamp(JointDistance() + growth.speed * DeltaTime(), growth.shortest, growth.longest));
    Post(EventGame::evHairGrowth);
    // Not normalised, so a longer last link pushes harder. The push runs towards the tip.
    const Vec2 GrowthDirection = PointPosition(3) - PointPosition(2);
    for (const int i : {2, 1, 0}) Point(i).Body().AddImpulse(GrowthDirection * kGrowthImpulse);
    SetActualLength(3 * JointDistance());
    RefreshHair();
    AskDireclyForNewTexture(Texture_Type::NONE);
}

void HairObject::Regrow() {
    Post(EventGame::evHairGrowthFromBase);
    _lineRender->ShowMesh();
    CapelloRasato->SetEnabled(false);
    const Vec2 root = Owner().Position2D();
    Vec2 outwards = root - FacePosition();
    // Away from the face's centre, a moustache would hang over the mouth in one block.
    if (isMustache) outwards = {std::copysign(1.0f, outwards.x), -kMoustacheDroop};
    // A third of the minimum length for each link, matching the joints set below, so that they
    // have nothing to correct.
    const Vec2 link = Normalized(outwards) * (kMinHairCutLength / 3);
    for (int i = 1; i < kControlPointCount; ++i)
        Point(i).Owner().SetPosition2D(root + link * static_cast<float>(i));
    ModifyJointDistance(kMinHairCutLength);
    RefreshHair();
}

bool HairObject::HairShaved(Vec2 position, float Distance, const Ref<ParticleSystem>& pSystem) {
    if (!IsRibbonShown() || !IsInReach(position, Distance)) return false;
    Post(EventGame::evHairRazor);
    Post(EventGame::evRemoveAttachables, this);
    // Comes before the strand is shortened and hidden, since it reads the skeleton and the
    // ribbon's colour.
    EmitParticles(0, pSystem, position, 3, 5);
    MinLengthHair();
    _lineRender->HideMesh();
    CapelloRasato->color = Norm.GetValueByPercentage(0);
    // A rear strand shows no stubble and is left bare.
    CapelloRasato->SetEnabled(!isBehind);
    ResetWhenCut();
    return true;
}

void HairObject::MinLengthHair() {
    constexpr int kFirstFallingPoint = 3, kLastPoint = kSkeletonPointCount - 1;
    // Read before the joints change. The clamp keeps a strand already below the minimum from being
    // stretched.
    const float ratio = Clamp01(kMinHairCutLength / (3 * JointDistance()));
    // The ribbon has two triangles between neighbouring skeleton points, so a ratio of 0.25 picks
    // the triangle a quarter of the way along.
    const int finalIndex = _lineRender->GetSkeletonIndexByTriangle(ToInt(ratio * 2 * kLastPoint));
    _lineRender->CutMesh(kFirstFallingPoint, Owner().LocalScale().x);
    ModifyJointDistance(kMinHairCutLength);
    // At least 1, because the method also reads the skeleton point before this one.
    SetNewControlPointPositions(std::clamp(finalIndex, 1, kLastPoint), ratio);
    SetActualLength(kMinHairCutLength);
    RefreshHair();
}

void HairObject::SetNewControlPointPositions(int finalSkeletonPointIndex, float ratio) {
    // Measured before any point moves. Point 2 is then set back from the new tip along the curve,
    // and point 1 out from the root in its old direction.
    const float link = Distance2D(PointPosition(3), PointPosition(2)) * ratio;
    const Vec2 tip = _lineRender->GetSkeletonWorldPosition(finalSkeletonPointIndex);
    const Vec2 beforeTip = _lineRender->GetSkeletonWorldPosition(finalSkeletonPointIndex - 1);
    Point(3).Owner().SetPosition2D(tip);
    Point(2).Owner().SetPosition2D(tip + Normalized(beforeTip - tip) * link);
    Point(1).Owner().SetPosition2D(PointPosition(0) + Normalized(PointPosition(1) - PointPosition(0)) * link);
}

void HairObject::HairBlade(Vec2 position, float Distance, const Ref<ParticleSystem>& pSystemShaved,
                           bool behind) {
    if ((!IsRibbonShown() && !IsShaved()) || !IsInReach(position, Distance)) return;
    const auto distanceTo = [&](int point) { return SquaredLength(PointPosition(point) - position); };
    // Decided before ShortenTo moves the points; a tie counts as near the root.
    const bool isNearRoot = std::min(distanceTo(0), distanceTo(1)) <= std::min(distanceTo(2), distanceTo(3));
    Post(EventGame::evRemoveAttachables, this);
    Post(EventGame::evHairBlade);

    if (IsRibbonShown()) {
        const int index = _lineRender->GetNearestSkeletonIndex(position);
        if (!TakeCutLock(index)) return;
        ShortenTo(index, _lineRender->GetMeshLengthBySkeletonIndex(index), Texture_Type::NORMAL);
    }
    // Near the root the ribbon goes altogether, while further out only the cut remains.
    if (isNearRoot) _lineRender->HideMesh();
    // Stubble is taken off too, unless the caller passes `behind`.
    if (IsShaved() && !IsRibbonShown() && !behind) {
        CapelloRasato->SetEnabled(false);
        EmitParticles(0, pSystemShaved, position, 3, 6);
    }
}

void HairObject::HairDry(Vec2 position) {
    constexpr float kHairStrength = 100, kMoustacheStrength = 4;
    if (!IsRibbonShown()) return;
    RemoveWet();
    DisableGravity();
    const bool isInsideHead = Distance2D(position, FacePosition()) < baseCenterDistance;
    if (isMustache && !isInsideHead) return;
    // From inside the head the air drives hair out towards its root; from outside, towards the
    // face. A moustache reacts only from inside.
    const Vec2 target = isInsideHead ? Owner().Position2D() : FacePosition();
    const Vec2 direction =
        Normalized(target - position) - Vec2{RandomRange(0.01f, 0.1f), RandomRange(0.01f, 0.1f)};
    // The tip gets no push of its own and is drawn along by its joint.
    for (const int i : {0, 1, 2})
        Point(i).Body().AddImpulse(direction * (isMustache ? kMoustacheStrength : kHairStrength));
}

void HairObject::EmitParticles(int index, const Ref<ParticleSystem>& smallHair, Vec2 Position, int numberMin,
                               int numberMax) const {
    constexpr float kReach = 0.5f;
    // A missing particle system, or a tool more than 0.5 from the skeleton point, gives no
    // particles.
    if (!smallHair || Distance2D(Position, _lineRender->GetSkeletonWorldPosition(index)) > kReach) return;
    // Full alpha keeps the clippings visible even where the ribbon's colour is transparent.
    smallHair->startColor = _lineRender->GetMeshBaseColor(2 * index).WithAlpha(1);
    smallHair->EmitAt(Position, RandomRange(numberMin, numberMax));
}

}  // namespace ringlets
