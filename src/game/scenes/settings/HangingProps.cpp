/*
 * Moves the hanging props of the settings scene by hand, frame by frame. GancioController turns a
 * hook according to how far its load has swung sideways. MoveRopeObjectHandler draws a random jump
 * when its event arrives and spreads it over the next few frames in OnUpdate.
 */
#include "game/scenes/settings/HangingProps.h"

namespace ringlets {

namespace {
constexpr float kTiltPerUnit = 40.0f / 180;  // which points a hook of 2.25 units at its load
constexpr Vec2 kRopeShare{0.25f, 0.5f};      // of the load's jump
}  // namespace

void GancioController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ChildObj", ChildObj);
}

void GancioController::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Kept once as the rest position, because OnUpdate overwrites the rotation and measures each
    // tilt from here.
    initialRotationZ = Owner().Rotation().z;
}

void GancioController::OnUpdate() {
    Quat rotation = Owner().Rotation();
    // This sets a quaternion component, not an angle. From an upright start, a load 2.25 units to
    // the side gives z = 0.5; normalizing with w = 1 makes about 53 degrees, and the following
    // frames, which start from the new w, settle at 60.
    rotation.z = initialRotationZ + (ChildObj->Position().x - Owner().Position().x) * kTiltPerUnit;
    Owner().SetRotation(glm::normalize(rotation));
}

void MoveRopeObjectHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("EventToReceive", EventToReceive);
    fields("IntensityMinJump", IntensityMinJump);
    fields("IntensityMaxJump", IntensityMaxJump);
    fields("Speed", Speed);
    fields("AppendObj", AppendObj);
}

void MoveRopeObjectHandler::Register() {
    if (EventToReceive && EventToReceive != EventBase::evNone) Listen(EventToReceive);
}

void MoveRopeObjectHandler::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    jump = {RandomJump(), RandomJump()};
    // An event during a jump replaces it and starts the count again.
    framesLeft = Speed;
}

float MoveRopeObjectHandler::RandomJump() const {
    const float delta = IntensityMaxJump - IntensityMinJump;
    const float extra = RandomRange(-delta, delta);
    // Pushes the value away from zero by the minimum, so no jump is too small to see. With 0.3 and
    // 0.6, delta is 0.3: an extra of 0.1 becomes 0.4 and -0.1 becomes -0.4.
    return extra > 0 ? extra + IntensityMinJump : extra - IntensityMinJump;
}

void MoveRopeObjectHandler::OnUpdate() {
    // Also keeps a Speed of 0 from reaching the division below.
    if (framesLeft <= 0) return;
    --framesLeft;
    const Vec2 step = jump / static_cast<float>(Speed);
    Owner().SetPosition2D(Owner().Position2D() + kRopeShare * step);
    AppendObj->SetPosition2D(AppendObj->Position2D() + step);
}

}  // namespace ringlets
