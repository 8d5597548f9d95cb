#pragma once

#include <array>
#include <span>
#include <string>

#include "game/accessories/DraggableObject.h"
#include "game/hair/IAttachable.h"

namespace ringlets {

class BoneFollower;
class CustomLineRenderer;
class HairObject;

/// Something that rides on a strand of hair or hooks onto a bone, and falls when it finds neither. It
/// lives under a holder of its own, which has the bone follower and goes where it goes.
class AttachableObject : public DraggableObject, public IAttachable {
public:
    /// The parts of the character, in the order in which they are tested.
    enum Region { kNoRegion = -1, kHead, kScarf, kBody, kRightEar, kLeftEar, kRegionCount };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;
    bool IsBubble() const override { return false; }

    /// Frees it for a new attach, in front of all others.
    void InitialSettings();
    /// Attaches to what lies at `position`, or falls. (0, 0) stands for the finger's last position, or
    /// for its own. A `sortingLayer` that is not empty replaces the one that suits the place.
    void TargetBody(Vec2 position, const std::string& sortingLayer);
    /// Attaches where it is, as after loading.
    virtual void DirectCalculation();
    virtual void PushAway();
    void DestroyMe() override;

    bool IsAttached() const { return IsConnected || IsConnectedToBody; }

protected:
    virtual bool OnBeganChecks(const MyTouch& t) { return false; }
    virtual void AttachToBody(Region region);

    Ref<SceneObject> holder;
    Ref<HairObject> currentHair;
    bool IsConnected = false;  // to a strand
    bool IsConnectedToBody = false;
    /// While set, it holds on however far its strand jumps.
    bool LockUpdate = false;
    Vec3 PrevPosition{0}, NextPosition{0};  // of the point that it rides on

private:
    enum HeadHook { kHatHook, kGlassesHook, kNoseHook, kMoustacheHook, kHeadHookCount };

    // From back to front.
    static constexpr char SortingLayerCapelliDietro[] = "BehindCharacter";
    static constexpr char SortingLayerOrecchie[] = "Orecchie";
    static constexpr char SortingLayerSottoBaffi[] = "AccessoriBaffi";
    static constexpr char SortingLayerBaffi[] = "Baffi";
    static constexpr char SortingLayerOcchiali[] = "Occhiali";
    static constexpr char SortingLayerCapelliDavanti[] = "CapelliDavanti";
    static constexpr char SortingLayerCappello[] = "Cappello";

    void Init();
    void SetColliders();
    void SetEarColliders(const SceneObject& ears);
    void SetHooks();

    bool TryAttach(Vec2 position);
    void ApplyForcedLayer(const std::string& sortingLayer);
    Region CheckForBody(Vec2 position);
    void SelectBone(Region region, Vec2 position);
    std::string_view LayerAt(HeadHook hook) const;
    void SetOldPos();
    void SettingParent();

    bool CalculateTarget(std::span<const Ref<HairObject>> strands, Vec2 position, int startingIndex);
    void AttachToStrand(const Ref<HairObject>& strand);
    float GetNewHairDelta(bool forceZero);
    void FollowStrand();

    // Which side of a moustache or muzzle it is drawn on.
    bool ForceUnderMustache = false, ForceOverMustache = false, ForceUnderMuso = false;
    bool IsHat = false;

    bool IsAnimal = false;
    Ref<SceneObject> colliders;
    std::array<Ref<Collider2D>, kRegionCount> bodyColliders;
    std::array<Ref<SceneObject>, kHeadHookCount> HeadHooks;
    Ref<SceneObject> ScarfHook, BodyHook, EarDxHook, EarSxHook;

    Ref<BoneFollower> follower;
    Ref<SceneObject> SelectedBone;
    std::string_view ChosenLayer;
    Vec3 OldPos{0};
    Quat OldRot = kNoRotation;

    Ref<CustomLineRenderer> currentLineRenderer;
    int currentPointIndex = -1;
    Vec3 HairAttachableDiff{0};
    float thisAngle = 0, angleHairPrevious = 0;  // degrees
};

}  // namespace ringlets
