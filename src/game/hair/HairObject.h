#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/hair/BezierPath.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairConstants.h"
#include "game/hair/HairTextureHandler.h"
#include "game/hair/IAttachable.h"

namespace ringlets {

class HairDrag;
class HairGlitterEffect;
class ManualEmitter;
class ParticleSystem;
class SpriteRenderer;

/// One strand of hair or moustache: four jointed control points, a curve through them and a ribbon
/// along that. Positions given to it are in the world, and `Distance` is a tool's reach. Two seconds
/// after the last stroke it freezes, and does no work until the next.
class HairObject final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    // Physics.
    /// Loosens the two points at the root for a moment.
    void HairOn();
    void HairOff();
    void LockActiveForTime(float time);
    void EnableUpdate();
    void DisableUpdate();
    void EnableGravity();
    void DisableGravity();
    void stopAllControlPoints();
    void VelocityLock();

    // Skeleton.
    /// Answers whether a point had moved.
    bool RefreshControlPoints();
    void RefreshLine();
    void RefreshHair();
    /// Points 1, 2 and 3.
    std::array<Vec3, 3> GetControlPoints() const;
    void SetControlPoints(const std::array<Vec3, kControlPointCount>& controlPoints, int startingIndex);
    float JointDistance() const;
    void ModifyJointDistance(float newLength);
    /// Changes nothing: waves keep their number at every length.
    void ModifyAngularAmount(float) {}
    void SetLength(float value);
    void SetNewControlPointPositions(int finalSkeletonPointIndex, float ratio);
    /// Brings the ribbon up to date after points and joints were set from outside, even while frozen.
    void AdoptShape();

    // Placement, by the head.
    /// Without a sprite, the strand's own shows its stubble.
    void SetRazorTexture(const Ref<SpriteRenderer>& textureRasata);
    void SetOrdering(bool visible, bool baffo);

    // Shaping. Those with an answer tell whether the strand was hit.
    bool CombHair(Vec2 position, float Distance, Vec2 delta, float VelocityMagnitude, bool NoPhysics);
    bool CutHair(Vec2 position, float Distance, const Ref<ParticleSystem>& smallHair);
    void HairGrowth(Vec2 position, float Distance);
    void StartGrowth() { SetJointsSlack(false); }
    void StopGrowth() { SetJointsSlack(true); }
    bool HairShaved(Vec2 position, float Distance, const Ref<ParticleSystem>& pSystem);
    void HairBlade(Vec2 position, float Distance, const Ref<ParticleSystem>& pSystemShaved, bool behind);
    void HairDry(Vec2 position);
    void MinLengthHair();
    void RemoveLock() { CutIndexMax.reset(); }
    void EmitParticles(int index, const Ref<ParticleSystem>& smallHair, Vec2 Position, int numberMin,
                       int numberMax) const;

    // Queries.
    Ref<CustomLineRenderer> LineRenderer() const { return _lineRender; }
    Ref<SpriteRenderer> GetRazorTexture() const { return CapelloRasato; }
    float GetLength() const;
    bool IsHairVisible() const { return IsRibbonShown() && !IsShaved(); }
    bool IsBelowHalfLength() const { return GetLength() <= kMaxHairLength / 2; }
    bool LiceRemoval(Vec2 position, float Distance, bool behind) const;
    /// Whether a control point from `MinIndex` on is in reach. `minDistance` becomes the largest such
    /// distance, or -1.
    bool IsAlmostNear(Vec2 position, float Distance, float& minDistance, int MinIndex) const;
    bool IsMustache() const { return isMustache; }
    bool HairBehind() const { return isBehind; }

    // Colour.
    void SetBaseColor();
    bool ColorHair(const Gradient& newGradient, const std::string& Code, Vec2 position, float DistanceLimit);
    void BoltHair();
    void UnlockColor() { LockColor = false; }
    void FlushSprayDistance() { SprayDistance.reset(); }
    std::string GetDominantColorCode() const;
    ColorStore& GetNorm() { return Norm; }

    // Wetness, dirt and bubbles.
    void HairWet(Vec2 position, float Distance);
    void RemoveWet();
    void ChangeGravityAndColor();
    void ResetWet();
    void DirectWet(float wet);
    float GetWetIndex() const { return WetIndex; }
    void ResetWhenCut();
    void DirtyHair();
    void SetCleanFlag() { CanBeCleaned = true; }
    void DropsCheck();
    void DustCheck();
    void EvaluateNewAttachable(const IAttachable& ao);
    void RemoveOldAttachable(const IAttachable& ao);
    int GetNumBubbles() const { return NumBubbles; }

    // Curls and textures.
    void CurlHair(Vec2 position, float Distance);
    void SmoothHair(Vec2 position, float Distance);
    void DeformHair(Vec2 position, float Distance, float min, float max);
    void setCurly(float value) { _lineRender->SetWavyFactor(value); }
    void setCurlyVariance(float value) { _lineRender->SetWavyVarianceFactor(value); }
    void setCurlyFrequency(float value) { _lineRender->SetWavyFrequency(value); }
    void NewTexture(Vec2 position, float Distance, Texture_Type newType);
    void AskDireclyForNewTexture(Texture_Type forcedType);
    void SetNewTexture(const std::shared_ptr<Texture>& newTexture, std::string_view idName);
    void SetNewTextureDirectly(const std::shared_ptr<Texture>& newTexture, std::string_view idName);
    void SetHairTextureProperties(int Curl, Texture_Type type);
    Texture_Type GetTextureType() const { return tType; }
    int GetCurlIndex() const { return CurlIndex; }

    /// Keeps it away from the eyes.
    bool EyesZoneOn = false;

private:
    static constexpr float kLooseTime = 0.1f;  // seconds

    HairDrag& Point(int index) const { return *_hairDragScript[index]; }
    Vec2 PointPosition(int index) const;
    bool IsInReach(Vec2 position, float Distance, int firstPoint = 0) const;
    bool IsRibbonShown() const { return _lineRender->IsMeshVisible(); }
    bool IsShaved() const;
    Vec2 FacePosition();
    void SetJointsSlack(bool slack);
    void SetWetGravity(float scale);
    void SetActualLength(float length);
    void SetFrozen(bool frozen);
    void FreezeAfter(float seconds);
    void AvoidEyes();
    void PartOverFace();
    void LimitBending();

    bool TakeCutLock(int index);
    void ShortenTo(int index, float newLength, Texture_Type type);
    void Regrow();

    void SetWetness(float wetness);
    void CheckEmitter(float level, ManualEmitter& emitter, RoutineHandle& starting,
                      Routine (HairObject::*activate)());
    Routine ActivateDrop() { return ActivateEmitter(DropEmitter); }
    Routine ActivateDust() { return ActivateEmitter(DustEmitter); }
    Routine ActivateEmitter(Ref<ManualEmitter> emitter);
    bool IsUnderIron(Vec2 position, float Distance) const;
    void Recurl(int curlStep, float waveStep, float minWave, float maxWave);
    void RequestTexture(const EventBase& event);
    Routine ScaleHairForNewTexture();

    float hairWidth = 5;
    std::vector<Ref<HairDrag>> _hairDragScript;
    Color baseColor = kWhite;
    std::string BaseCodeColor;
    std::shared_ptr<Material> CapelloBelow;
    Ref<ManualEmitter> DropEmitter, DustEmitter;
    Ref<SceneObject> FaceCenter, EyesZoneCenter;

    Ref<CustomLineRenderer> _lineRender;
    Ref<HairGlitterEffect> glitterComponent;
    Ref<SpriteRenderer> CapelloRasato;  // the stubble
    BezierPath _path{kSkeletonPointCount};
    std::array<Vec3, kControlPointCount> _controlPoints{};  // local, as last interpolated
    bool _dirty = true;
    bool isMustache = false, isBehind = false;
    float baseCenterDistance = 0;
    float startHairTexScale = 1;

    bool SkipUpdate = false, CantDisable = false;
    RoutineHandle RefDisable;
    double startTimeOff = 0;
    float deltaTimeOff = kLooseTime;
    std::optional<int> CutIndexMax;  // within one stroke, a strand is cut again only nearer the root
    Vec2 previousPosition{0};

    ColorStore Norm{kSkeletonPointCount, kWhite, kClear};
    bool LockColor = false;
    double startTimeColor = 0;
    std::optional<float> SprayDistance;
    float WetIndex = 0;
    bool CanBeCleaned = false;
    int NumBubbles = 0;
    RoutineHandle RefDrop, RefDust, popping;
    int CurlIndex = 0;
    Texture_Type tType = Texture_Type::NORMAL;
};

}  // namespace ringlets
