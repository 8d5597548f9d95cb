// A strand's life, physics and skeleton.

#include "game/hair/HairObject.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/EventGame.h"
#include "game/hair/HairDrag.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/ManualEmitter.h"

namespace ringlets {

namespace {

// Runs a strand from its control points to its ribbon. While it is awake, OnUpdate pushes and
// bends the points, RefreshControlPoints copies their local positions into the curve, and
// RefreshLine hands the curve's samples to the renderer, so the curve has to be refreshed before
// the line. SkipUpdate marks a frozen strand. CantDisable and the RefDisable timer decide when it
// may freeze: an enabling event wakes it and forbids freezing, and a disabling event allows it
// again after a delay. Placement sets the stubble sprite, whose enabled state later tells whether
// the strand is shaved.
constexpr float kFreezeAfterPlacing = 1;  // seconds
constexpr float kFreezeAfterStroke = 2;
constexpr float kColorLockTime = 0.025f;
constexpr float kEyesZoneRadius = 2;
constexpr float kWetGravity = 100;
constexpr float kVelocityLockLength = 0.25f;

/// Short locks are narrower, so that their curls stay round.
float WidthShare(float length) {
    constexpr float kNarrowest = 0.25f, kFullWidthLength = 3.8f;
    // A length of 1.9 is half of 3.8, so the share is 0.25 + 0.75 * 0.5 = 0.625, and a hairWidth
    // of 5 is drawn 3.125 wide.
    return Lerp(kNarrowest, 1.0f, length / kFullWidthLength);
}

}  // namespace

void HairObject::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("hairWidth", hairWidth);
    fields("_hairDragObjects", _hairDragScript);
    fields("baseColor", baseColor);
    fields("BaseCodeColor", BaseCodeColor);
    fields("CapelloBelow", CapelloBelow);
    fields("DropEmitter", DropEmitter);
    fields("DustEmitter", DustEmitter);
    fields("EyesZoneOn", EyesZoneOn);
}

void HairObject::OnCreate() {
    OrluxBehaviour::OnCreate();
    // Point() indexes this list without a check, and loops here run to kControlPointCount, so a
    // wrong count has to stop the strand at creation.
    if (std::ssize(_hairDragScript) != kControlPointCount)
        throw Error{"a strand needs four _hairDragObjects"};
    _lineRender = GetComponent<CustomLineRenderer>();
    _lineRender->SetMaxLength(kMaxHairLength);
    glitterComponent = GetComponent<HairGlitterEffect>();
    // The size at rest, to which the pop of a new texture returns.
    startHairTexScale = Owner().LocalScale().x;
}

void HairObject::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    _lineRender->SetSkeletonPointsCount(kSkeletonPointCount);
    _lineRender->SetTriangleIndexes(kSkeletonPointCount);
    _lineRender->RefreshUVMap();
    // Needs the skeleton's point count from above, since it writes a position and a width for
    // every skeleton point.
    AdoptShape();
    Norm.Init(baseColor);
    SetBaseColor();
    // Taken once, as the radius by which HairDry tells a blower inside the head from one outside.
    baseCenterDistance = Distance2D(Owner().Position2D(), FacePosition());
    // NONE keeps the present type and only asks for the picture that fits it.
    AskDireclyForNewTexture(Texture_Type::NONE);
    if (const auto textures = Owner().GetComponentInParent<HairTextureHandler>()) {
        _lineRender->SetSecondaryTexture(textures->GetHairBaseTex(_lineRender->GetMaterialIndex()));
    }
}

void HairObject::Register() {
    Listen(EventGame::evDisableHairUpdate, EventGame::evEnableHairUpdate);
}

void HairObject::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventGame::evEnableHairUpdate) {
        Stop(RefDisable);
        EnableUpdate();
    } else {
        // Must be cleared before the timer ends, or DisableUpdate would refuse and the strand
        // would stay awake.
        CantDisable = false;
        FreezeAfter(kFreezeAfterStroke);
    }
}

void HairObject::OnUpdate() {
    if (SkipUpdate) return;
    // Stands before the ribbon test because stubble can be coloured too; after that test, a shaved
    // strand would not be unlocked here.
    if (Now() - startTimeColor >= kColorLockTime) UnlockColor();
    if (!IsRibbonShown()) return;
    if (EyesZoneOn) AvoidEyes();
    // AvoidEyes may just have called HairOn, which restarts this clock, so a strand inside the
    // eyes' zone keeps a loose root.
    if (Now() - startTimeOff >= deltaTimeOff) HairOff();
    PartOverFace();
    // Comes after the pushes and before the curve is rebuilt, so that the ribbon is drawn from
    // corrected points.
    LimitBending();
    if (RefreshControlPoints()) RefreshLine();
}

// Works from root to tip and turns back each link that bends too far from the one before, keeping
// its length. With a heading of (1, 0) and a link of (0, 2), the dot product 0 is below about 1.2,
// so the link becomes (1.2, 1.6) and the shift is (1.2, -0.4).
void HairObject::LimitBending() {
    // Joints alone let a strand fold flat on itself, which a wide ribbon shows as a crease.
    constexpr float kLeastCosine = 0.6f, kSine = 0.8f;  // of the sharpest turn, 53 degrees
    const auto at = [this](int i) -> Vec2 { return Point(i).Owner().LocalPosition(); };
    for (int i = 2; i < kControlPointCount; ++i) {
        const Vec2 heading = Normalized(at(i - 1) - at(i - 2)), link = at(i) - at(i - 1);
        const float length = glm::length(link);
        // Two points in one place give no heading to measure against. The small tolerance keeps a
        // link that was just set to the limit from being corrected again through rounding.
        if (heading == Vec2{0} || glm::dot(heading, link) >= (kLeastCosine - 1e-3f) * length) continue;
        const Vec2 left{-heading.y, heading.x};
        // copysign keeps the bend on the side where it already was, so the strand does not flip
        // over.
        const Vec2 allowed = heading * kLeastCosine + left * std::copysign(kSine, glm::dot(left, link));
        const Vec2 shift = allowed * length - link;
        // All points further out move by the same shift, so their links keep length and direction
        // until their own turn in the loop.
        for (int k = i; k < kControlPointCount; ++k) Point(k).Owner().SetLocalPosition({at(k) + shift, 0});
    }
}

void HairObject::PartOverFace() {
    // Heavy with water, hair slides off to the sides instead of hanging over the eyes.
    constexpr float kFaceSide = 4.4f, kFullPushWithin = 3;  // world units from the middle
    constexpr float kPush = 22;  // units a second squared, for a gravity scale of 1
    if (WetIndex == 0 || isBehind || EyesZoneOn) return;
    const float middle = FacePosition().x;
    // The root decides the side, so a tip that has swung across the middle is still pushed back to
    // its own side. A root exactly in the middle counts as right.
    const float side = std::copysign(1.0f, PointPosition(0).x - middle);
    for (const int i : {2, 3}) {
        Rigidbody2D& body = Point(i).Body();
        // Runs from 0 at 4.4 units from the middle to 1 at 3 units; at 3.7 it is one half.
        const float share = InverseLerp(kFaceSide, kFullPushWithin, side * (PointPosition(i).x - middle));
        // With gravity switched off the scale is 0 and the push vanishes, even if WetIndex is
        // still above 0.
        body.AddImpulse({side * share * kPush * body.gravityScale * DeltaTime(), 0});
    }
}

void HairObject::AvoidEyes() {
    if (!EyesZoneCenter) EyesZoneCenter = Owner().Root().FindDescendant("EyesZoneCenter");
    if (!EyesZoneCenter) return;
    for (int i = 0; i < kControlPointCount; ++i) {
        const Vec2 offset = PointPosition(i) - EyesZoneCenter->Position2D();
        if (glm::length(offset) >= kEyesZoneRadius) continue;
        // The offset points from the zone's centre to the point, so the push leads outwards.
        Point(i).MoveWithoutPhysics(offset);
        HairOn();
    }
}

// Every call on an unfrozen strand restarts the clock, so the root is pinned again only
// deltaTimeOff after the last one.
void HairObject::HairOn() {
    // Frozen, the points have no joints to hold them.
    if (SkipUpdate) return;
    for (const int i : {0, 1}) Point(i).Body().SetType(BodyType::Dynamic);
    startTimeOff = Now();
}

void HairObject::HairOff() {
    for (const int i : {0, 1}) {
        Point(i).Body().SetType(BodyType::Kinematic);
        // A kinematic body ignores forces but keeps its velocity, so the root would drift off
        // without this.
        Point(i).Body().velocity = Vec2{0};
    }
    // Ends a longer time from LockActiveForTime: 2 seconds fall back to 0.1, while a shorter time
    // stays.
    deltaTimeOff = std::min(deltaTimeOff, kLooseTime);
}

// On a frozen strand HairOn does nothing, so only the time is stored.
void HairObject::LockActiveForTime(float time) {
    deltaTimeOff = time;
    HairOn();
}

void HairObject::EnableUpdate() {
    // Set before the early return, so that a strand already awake is also kept from freezing
    // during the stroke.
    CantDisable = true;
    if (!SkipUpdate) return;
    SetFrozen(false);
    EnableGravity();
}

void HairObject::DisableUpdate() {
    if (SkipUpdate || CantDisable) return;
    DisableGravity();
    SetFrozen(true);
}

void HairObject::SetFrozen(bool frozen) {
    SkipUpdate = frozen;
    _lineRender->SkipUpdateEnabled(frozen);
    // Without their bodies nothing can push the unjointed points apart, and they cost nothing.
    for (const auto& point : _hairDragScript) {
        point->SetJoin(!frozen);
        point->Body().SetEnabled(!frozen);
    }
    // Speed left from before the change would otherwise carry the points away when they are
    // released.
    stopAllControlPoints();
}

// Replaces a timer that is still running, so the delay counts from the latest call.
void HairObject::FreezeAfter(float seconds) {
    Stop(RefDisable);
    RefDisable = After(seconds, [this] { DisableUpdate(); });
}

void HairObject::EnableGravity() {
    // Gravity follows the wetness here: at a WetIndex of 0.5 points 2 and 3 get a scale of 50, and
    // a dry strand gets 0.
    SetWetGravity(WetIndex);
}

void HairObject::DisableGravity() {
    SetWetGravity(0);
}

void HairObject::SetWetGravity(float scale) {
    // A hanging moustache would be a dark block over the mouth.
    if (isMustache) return;
    // The tip too, or it would stay behind as a hook.
    for (const int i : {2, 3}) Point(i).Body().gravityScale = scale * kWetGravity;
}

void HairObject::stopAllControlPoints() {
    for (const auto& point : _hairDragScript) point->Body().velocity = Vec2{0};
}

void HairObject::VelocityLock() {
    const bool isTooShort = _lineRender->GetCurrentEffectiveMeshLength() <= kVelocityLockLength;
    for (const auto& point : _hairDragScript)
        isTooShort ? point->CheckAndStopVelocity() : point->CanDragNormally();
}

void HairObject::SetJointsSlack(bool slack) {
    // With slack, the distance is only an upper limit and links may shorten; without it, they are
    // held at their full length, which lets growth push the points apart.
    for (const auto& point : _hairDragScript) point->GetJoin().maxDistanceOnly = slack;
}

bool HairObject::RefreshControlPoints() {
    constexpr float kLeastSquaredMove = 1e-10f;
    constexpr float kHandleScale = 1 / 3.0f;  // spaces the samples evenly, so that the texture is not warped
    for (int i = 0; i < kControlPointCount; ++i) {
        const Vec3& position = Point(i).Owner().LocalPosition();
        // A skipped move is not stored, so slow drift adds up until it passes 0.00001 units and is
        // then taken over.
        if (SquaredLength(position - _controlPoints[i]) < kLeastSquaredMove) continue;
        _controlPoints[i] = position;
        _dirty = true;
    }
    // The flag starts as true, so the first call builds the curve even if no point has moved.
    if (!std::exchange(_dirty, false)) return false;
    _path.Interpolate(_controlPoints, kHandleScale);
    return true;
}

void HairObject::RefreshLine() {
    CustomLineRenderer& line = *_lineRender;
    const float width = hairWidth * WidthShare(line.GetActualMeshLength());
    const std::vector<Vec3>& res = _path.GetDrawingPoints0();
    for (int i = 0; i < kSkeletonPointCount; ++i) {
        line.SetPosition(i, res[i]);
        line.SetWidth(i, width);
    }
}

void HairObject::RefreshHair() {
    _lineRender->RefreshUVMap();
    RefreshControlPoints();
    // Drawn whatever the line above answers, because a new length changes the width even when the
    // points stayed put.
    RefreshLine();
    _lineRender->SetColorsAfterTool(Norm);
}

void HairObject::AdoptShape() {
    stopAllControlPoints();
    // Four points have three links, so joints of 0.5 make a length of 1.5. RefreshLine takes the
    // width from this length and therefore follows it.
    SetActualLength(3 * JointDistance());
    RefreshControlPoints();
    RefreshLine();
    _lineRender->UpdateVertices();
}

Vec2 HairObject::PointPosition(int index) const {
    return Point(index).Owner().Position2D();
}

std::array<Vec3, 3> HairObject::GetControlPoints() const {
    return {Point(1).Owner().Position(), Point(2).Owner().Position(), Point(3).Owner().Position()};
}

void HairObject::SetControlPoints(const std::array<Vec3, kControlPointCount>& controlPoints,
                                  int startingIndex) {
    for (int i = startingIndex; i < kControlPointCount; ++i)
        Point(i).Owner().SetPosition(controlPoints.at(i));
    // Rebuilds the curve but not the ribbon. The move then counts as seen, so OnUpdate will not
    // draw it either, and AdoptShape has to follow.
    RefreshControlPoints();
}

float HairObject::JointDistance() const {
    return Point(1).GetJoin().distance;
}

void HairObject::ModifyJointDistance(float newLength) {
    // Takes the whole length, whereas SetLength takes that of one link: 3 here and 1 there give
    // the same links. Point 0's joint is left alone here.
    for (int i = 1; i < kControlPointCount; ++i) Point(i).GetJoin().distance = newLength / 3;
}

void HairObject::SetLength(float value) {
    if (value <= 0) return;
    for (const auto& point : _hairDragScript) point->GetJoin().distance = value;
}

void HairObject::SetActualLength(float length) {
    // Long hair lies behind short: in steps, so that neighbours of about one length do not swap places while
    // they grow.
    constexpr float kLengthStep = 0.75f, kDepthStep = 0.01f;
    _lineRender->SetActualLength(length);
    // A length of 2 lies in step 2, since 2 / 0.75 is 2.67, and gets an offset of 0.02.
    _lineRender->SetDepthOffset(std::floor(length / kLengthStep) * kDepthStep);
}

Vec2 HairObject::FacePosition() {
    if (!FaceCenter) FaceCenter = Owner().Root().FindDescendant("FaceCenter");
    return (FaceCenter ? *FaceCenter : Owner().Root()).Position2D();
}

void HairObject::SetRazorTexture(const Ref<SpriteRenderer>& textureRasata) {
    constexpr float kMiddleWidth = 0.03f;  // the strand in the very middle counts as on the right
    const Vec2 outwards = Owner().Position2D() - FacePosition();
    const float angle = AngleBetween({1, 0}, outwards);
    const Ref<SpriteRenderer> own = Owner().GetComponentInChildren<SpriteRenderer>();
    // Hidden first, so that the strand's own sprite does not show beside one handed in.
    own->SetEnabled(false);
    if (!textureRasata) own->Owner().SetAngle(angle);
    CapelloRasato = textureRasata ? textureRasata : own;
    CapelloRasato->SetEnabled(false);
    _lineRender->ReferenceAngle = angle;
    _lineRender->isMirrored = outwards.x < -kMiddleWidth;
    FreezeAfter(kFreezeAfterPlacing);
}

void HairObject::SetOrdering(bool visible, bool baffo) {
    constexpr int kHiddenStubbleOrder = -20, kHiddenParticleOrder = -10;
    if (!visible) {
        isBehind = true;
        // Needs the stubble sprite, so SetRazorTexture has to be called before a strand is hidden.
        CapelloRasato->sortingOrder = kHiddenStubbleOrder;
        _lineRender->ForceMaterialBelow(CapelloBelow);
        for (const auto& emitter : {DropEmitter, DustEmitter}) {
            emitter->Particles().SetSortingLayerName("Default");
            emitter->Particles().sortingOrder = kHiddenParticleOrder;
        }
    } else if (baffo) {
        isMustache = true;
        _lineRender->ForceBaffo();
    }
}

bool HairObject::IsShaved() const {
    // A rear strand gets no visible stubble when shaved, so this stays false for it.
    return CapelloRasato && CapelloRasato->Enabled();
}

float HairObject::GetLength() const {
    return IsRibbonShown() ? _lineRender->GetCurrentEffectiveMeshLength() : 0;
}

bool HairObject::IsInReach(Vec2 position, float Distance, int firstPoint) const {
    for (int i = firstPoint; i < kControlPointCount; ++i) {
        if (SquaredLength(PointPosition(i) - position) <= Distance * Distance) return true;
    }
    return false;
}

bool HairObject::LiceRemoval(Vec2 position, float Distance, bool behind) const {
    return (IsRibbonShown() || IsShaved() || behind) && IsInReach(position, Distance);
}

bool HairObject::IsAlmostNear(Vec2 position, float Distance, float& minDistance, int MinIndex) const {
    if (MinIndex >= kControlPointCount) return false;
    minDistance = -1;
    for (int i = MinIndex; i < kControlPointCount; ++i) {
        const float distance = Distance2D(PointPosition(i), position);
        // Keeps the farthest point still in reach: distances of 0.5, 1.2 and 3 with a reach of 2
        // give 1.2.
        if (distance <= Distance) minDistance = std::max(minDistance, distance);
    }
    return minDistance >= 0;
}

}  // namespace ringlets
