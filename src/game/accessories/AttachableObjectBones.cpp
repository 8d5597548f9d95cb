// The half of `AttachableObject` that finds a part of the body and hooks onto its bone.

#include "engine/animation/BoneFollower.h"
#include "engine/physics/Collider2D.h"
#include "game/accessories/AttachableObject.h"
#include "game/accessories/AttachableOrderHandler.h"
#include "game/character/face/FaceBehaviour.h"

namespace ringlets {

namespace {

constexpr char OBJECT_COLLIDERS[] = "Face-Body_Colliders";
// Each hook in the scene carries the name of its bone: AttachToBody passes the name of the chosen
// hook to the follower. A hook and its bone therefore have to be renamed together, along with the
// constant here.
constexpr char BONE_HAT_NAME[] = "face_HAIR_HAT";
constexpr char BONE_GLASSES_NAME[] = "nose_GLASSES";
constexpr char BONE_NOSE_NAME[] = "RED_NOSE";
constexpr char BONE_MUSTACHE_NAME[] = "MOUSTACHE";
constexpr char BONE_BODY_NAME[] = "DRESS_body2";
constexpr char BONE_SCARF_NAME[] = "SCARF";
constexpr char BONE_EARSX_NAME[] = "EAR_SX";
constexpr char BONE_EARDX_NAME[] = "EAR_DX";

}  // namespace

void AttachableObject::Init() {
    // Where the colliders were not found, each call searches again.
    if (colliders) return;
    // The strand search needs it too, and runs also where there are no body regions.
    IsAnimal = static_cast<bool>(FindObject("IsAnimal"));
    colliders = FindObject(OBJECT_COLLIDERS);
    if (!colliders) return;
    follower->skeleton = FindObject("SkeletonModel")->GetComponent<SkeletonAnimation>();
    SetColliders();
    SetHooks();
}

void AttachableObject::SetColliders() {
    // The shape of the collider tells the region: capsule for the head, polygon for the scarf, box
    // for the body. Giving a region another shape in the scene would leave its entry empty.
    bodyColliders[kHead] = colliders->GetComponent<CapsuleCollider2D>();
    bodyColliders[kScarf] = colliders->GetComponent<PolygonCollider2D>();
    bodyColliders[kBody] = colliders->GetComponent<BoxCollider2D>();
    // Without this child the ear entries stay empty, and CheckForBody passes over them.
    if (colliders->ChildCount() > 0) SetEarColliders(colliders->Child(0));
}

void AttachableObject::SetEarColliders(const SceneObject& ears) {
    // Both ears of an animal lead to the same hook, so their order does not matter.
    const auto capsules = ears.GetComponents<CapsuleCollider2D>();
    if (!capsules.empty()) bodyColliders[kRightEar] = capsules.front();
    bodyColliders[kLeftEar] = ears.GetComponent<CircleCollider2D>();
    // On an animal the second capsule replaces the circle as the left ear. With a single capsule
    // the circle stays.
    if (IsAnimal && capsules.size() > 1) bodyColliders[kLeftEar] = capsules[1];
}

void AttachableObject::SetHooks() {
    const auto hooks = FindObject("AttachableHooks");
    // The order must match HeadHook, because SelectBone turns an index into this array back into
    // that enum.
    HeadHooks = {hooks->FindChild(BONE_HAT_NAME), hooks->FindChild(BONE_GLASSES_NAME),
                 hooks->FindChild(BONE_NOSE_NAME), hooks->FindChild(BONE_MUSTACHE_NAME)};
    ScarfHook = hooks->FindChild(BONE_SCARF_NAME);
    BodyHook = hooks->FindChild(BONE_BODY_NAME);
    EarDxHook = hooks->FindChild(BONE_EARDX_NAME);
    EarSxHook = hooks->FindChild(BONE_EARSX_NAME);
}

AttachableObject::Region AttachableObject::CheckForBody(Vec2 position) {
    // The order settles overlaps: a point inside both the head and an ear counts as the head.
    for (const Region region : {kHead, kScarf, kBody, kRightEar, kLeftEar}) {
        if (!bodyColliders[region] || !bodyColliders[region]->OverlapPoint(position)) continue;
        SelectBone(region, position);
        // A region whose hook is missing does not end the search, so a later region under the same
        // point can still be chosen.
        if (SelectedBone) return region;
    }
    return kNoRegion;
}

void AttachableObject::SelectBone(Region region, Vec2 position) {
    if (region == kHead) {
        // A missing hook counts as infinitely far, so it is picked only when the others are
        // missing too. SelectedBone is then null, which the callers test.
        const auto nearest = std::ranges::min_element(HeadHooks, {}, [&](const Ref<SceneObject>& hook) {
            return hook ? Distance2D(hook->Position2D(), position) : INFINITY;
        });
        SelectedBone = *nearest;
        ChosenLayer = LayerAt(static_cast<HeadHook>(nearest - HeadHooks.begin()));
    } else if (region == kScarf || region == kBody) {
        SelectedBone = region == kScarf ? ScarfHook : BodyHook;
        ChosenLayer = IsAnimal ? SortingLayerCapelliDavanti : SortingLayerOrecchie;
    } else if (IsAnimal) {
        SelectedBone = HeadHooks[kHatHook];
        ChosenLayer = SortingLayerCappello;
    } else {
        SelectedBone = region == kRightEar ? EarDxHook : EarSxHook;
        ChosenLayer = SortingLayerOrecchie;
    }
}

// The order of the tests matters. On an animal, ForceUnderMuso decides for the nose and the
// moustache before the nose's own rule is reached. Without an animal, only the moustache hook gets
// to the last two lines, where ForceUnderMustache wins if both flags are set.
std::string_view AttachableObject::LayerAt(HeadHook hook) const {
    if (hook == kHatHook || hook == kGlassesHook) return SortingLayerCappello;
    if (IsAnimal && ForceUnderMuso) return SortingLayerBaffi;
    if (hook == kNoseHook) return SortingLayerCappello;
    if (IsAnimal) return SortingLayerOcchiali;
    if (ForceUnderMustache) return SortingLayerSottoBaffi;
    return ForceOverMustache ? SortingLayerBaffi : SortingLayerOcchiali;
}

void AttachableObject::AttachToBody(Region region) {
    // The pose is kept before the follower is enabled, because that takes the holder to the bone
    // and this object with it. SetOldPos later puts the object back where it was dropped, so it
    // keeps its offset from the bone.
    OldPos = Owner().Position();
    OldRot = Owner().Rotation();
    follower->SetBone(SelectedBone->Name());
    follower->SetEnabled(true);  // which takes the holder to the bone at once
    SettingParent();
    SetSortingLayer(ChosenLayer);
    IsConnectedToBody = true;
    // A removal event that names the former strand must no longer match this accessory.
    currentHair = nullptr;

    AttachableOrderHandler::Instance()->SetNewObject(this);
    if (region == kHead && face) face->EvaluateNewAttachable(this);
}

void AttachableObject::SettingParent() {
    holder->SetParent(colliders->Parent());
    // Comes after the change of parent, so that neither this change nor the follower's move shifts
    // the object.
    SetOldPos();
}

void AttachableObject::SetOldPos() {
    Owner().SetPosition(OldPos);
    Owner().SetRotation(OldRot);
}

}  // namespace ringlets
