/*
 * Dries the hair with air aimed at the face from wherever the finger holds the tool. Each move
 * deals with attached objects in reach, shifts the tool, turns the nozzle and gives ApplyDry a
 * fresh point from AirTarget. The evToolStop event is posted on release and also on destruction,
 * so that listeners hear of the end even if no release comes.
 */
#include "game/tools/wash/HairToolPhon.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/movement/Movements.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairHead.h"

namespace ringlets {

namespace {

// World units from the face's centre.
constexpr float DISTANCE_BREATH_ZONE = 3;
constexpr float DISTANCE_NORMAL_ZONE = 9;
constexpr float kNormalTarget = 5.1f, kFarTarget = 6;
constexpr float kMinGust = 1.2f, kMaxGust = 3;  // how much nearer than the target the air may hit
constexpr int kBreathSpread = 3;

constexpr float kBlastReach = 3;  // times its `Distance`

}  // namespace

void HairToolPhon::Describe(Fields& fields) {
    AttachableRemoval::Describe(fields);
    fields("startStopSoundHandler", startStopSoundHandler);
    fields("nozzle", nozzle);
    fields("air", air);
}

void HairToolPhon::OnCreate() {
    AttachableRemoval::OnCreate();
    motor = GetComponent<CircularMovement>();
    // Found by name, so the scene must hold such an object: AirTarget and PointAtFace use it
    // without a check.
    FaceCenter = FindObject("FaceCenter");
}

void HairToolPhon::OnDestroy() {
    AttachableRemoval::OnDestroy();
    Post(EventGame::evToolStop, this);
}

bool HairToolPhon::BeganActions(const MyTouch& t) {
    if (!AttachableRemoval::BeganActions(t)) return false;
    Post(EventGame::evDragLow);
    startStopSoundHandler->PlaySound();
    Post(EventGame::evToolAnim, this);
    motor->ActivateMovement();
    Post(EventGame::evEnableHairUpdate);
    return true;
}

void HairToolPhon::MoveActions(const MyTouch&) {
    // The blast reaches further than the tool's other work: a Distance of 2 selects objects within
    // 6 units.
    AttachableSelection(currentPosition, kBlastReach * Distance);
    RemoveWithPush(false);
    // Moving the parent carries the tool along and leaves its local position alone.
    Owner().Parent()->SetPosition(currentPosition);
    PointAtFace();
    air->Play();
    head->ApplyDry(HairListType::ALL, AirTarget());
}

void HairToolPhon::TouchEnded(const MyTouch& t) {
    AttachableRemoval::TouchEnded(t);
    motor->StopMovement();
    air->Stop();
    startStopSoundHandler->StopSound();
    Post(EventGame::evToolStop, this);
    Post(EventGame::evDragNormal);
    Post(EventGame::evDisableHairUpdate);
}

Vec2 HairToolPhon::AirTarget() const {
    const Vec3 centre = FaceCenter->Position();
    const Vec3 currentDirection = centre - currentPosition;
    const float distance = glm::length(currentDirection);
    // This close, the direction means little and may even have no length, so it is not normalized.
    // The air goes to the centre, shifted sideways by a random whole number of units.
    if (distance < DISTANCE_BREATH_ZONE)
        return centre + Vec3{RandomRange(-kBreathSpread, kBreathSpread), 0, 0};

    const float target = distance < DISTANCE_NORMAL_ZONE ? kNormalTarget : kFarTarget;
    // The point lies on the line from the centre back to the tool. From 6 units away, with a gust
    // of 2.1, it is 5.1 - 2.1 = 3 units from the centre. From 9 units on, the far target puts it
    // between 3 and 4.8 units out.
    return centre - Normalized(currentDirection) * (target - RandomRange(kMinGust, kMaxGust));
}

void HairToolPhon::PointAtFace() const {
    const Vec2 toFace = FaceCenter->Position() - currentPosition;
    // The angle is measured from (-1, 0), so an unturned nozzle points left.
    nozzle->SetLocalAngle(SignedAngle({-1, 0}, toFace));
    // On the left it is mirrored, so that its handle stays below.
    nozzle->SetLocalScale({1, toFace.x > 0 ? -1 : 1, 1});
}

}  // namespace ringlets
