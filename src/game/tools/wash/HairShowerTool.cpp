/*
 * Carries the shower head with the finger, wets the hair and washes off what is in the water's
 * column. BeganActions turns on water, sound and hair updates and refreshes the list of removable
 * objects. Each move picks from that list, rinses the face and wets the hair, and TouchEnded turns
 * everything off again. The body's position, not the finger's, decides what gets wet.
 */
#include "game/tools/wash/HairShowerTool.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/accessories/AttachableObject.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairHead.h"
#include "game/tools/ToolAnalytics.h"

namespace ringlets {

void HairShowerTool::Describe(Fields& fields) {
    AttachableRemoval::Describe(fields);
    fields("PSystems", PSystems);
    fields("startStopSoundHandler", startStopSoundHandler);
}

void HairShowerTool::OnCreate() {
    AttachableRemoval::OnCreate();
    rBody = GetComponent<Rigidbody2D>();
}

void HairShowerTool::OnDisable() {
    AttachableRemoval::OnDisable();
    // The hair outlives the scene, and must not stay limp.
    if (const auto touch = heldTouch) TouchEnded(*touch);
}

void HairShowerTool::OnPhysicsStep() {
    // Forces do not move a kinematic body, so while it is held each physics step has to hand it
    // the finger's position.
    if (rBody->IsKinematic()) rBody->MovePosition(currentPosition);
}

bool HairShowerTool::BeganActions(const MyTouch& t) {
    // A touch beside the shower head is refused before the base class hears of it.
    if (!isTouchInsideWithRay(t) || !AttachableRemoval::BeganActions(t)) return false;
    startStopSoundHandler->PlaySound();
    LogToolUse(Constants::ANALYTICS_EVENT_TOOL_SHOVER);
    rBody->SetType(BodyType::Kinematic);
    PlayWater();
    Post(EventGame::evEnableHairUpdate);
    Post(EventGame::evShowerBegan);
    Post(EventGame::evDragLow);
    RefreshRemovables();
    return true;
}

void HairShowerTool::MoveActions(const MyTouch&) {
    for (const auto& each : removables) {
        // An entry may be empty by now, hence the first test. Matches are only gathered here and
        // left to NormalRemove, so that the list is not changed while it is being walked.
        if (each && IsUnderWater(each->Owner())) toRemove.push_back(each);
    }
    NormalRemove();
    RinseFace();
    PlayWater();
    // The body follows the finger in physics steps and may lag behind it, so the water is taken to
    // fall from where the body is.
    head->ApplyWet(HairListType::ALL, rBody->Position(), Distance);
}

void HairShowerTool::TouchEnded(const MyTouch& t) {
    AttachableRemoval::TouchEnded(t);
    startStopSoundHandler->StopSound();
    rBody->SetType(BodyType::Dynamic);
    for (const auto& water : PSystems) water->Stop();
    Post(EventGame::evDragNormal);
    Post(EventGame::evDisableHairUpdate);
}

bool HairShowerTool::IsUnderWater(const SceneObject& object) const {
    // Height plays no part: with the head at x = 5 and a Distance of 2, whatever lies from 3 to 7
    // is under water, both edges included.
    return std::abs(object.Position().x - rBody->Position().x) <= Distance;
}

void HairShowerTool::RinseFace() const {
    // The face's elements stay untouched while its clean flag is unset, or when there is no face.
    if (!face || !face->GetCleanFlag()) return;
    for (const auto& element : FaceElems) {
        if (IsUnderWater(element->Owner())) element->DirectRemove();
    }
}

void HairShowerTool::PlayWater() const {
    for (const auto& water : PSystems) water->Play();
}

}  // namespace ringlets
