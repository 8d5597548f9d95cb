/*
 * Draws a tool at the finger for as long as its `HairTool` reports a stroke point. `presence`
 * grows during a stroke and shrinks after it, and it sets the scale. The work is done in the late
 * update from the tool's present state, so the tool needs no knowledge of its picture.
 */
#include "game/tools/HeldTool.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

namespace {

constexpr float kPopTime = 0.12f;  // seconds
constexpr float kMostTilt = 22;    // degrees
constexpr float kTiltRate = 12;    // a second
constexpr double kBuzzRate = 130;  // radians a second

}  // namespace

void HeldTool::Describe(Fields& fields) {
    fields("tool", tool);
    fields("skeleton", skeleton);
    fields("animation", animation);
    fields("trail", trail);
    fields("lean", lean);
    fields("buzz", buzz);
}

void HeldTool::OnCreate() {
    if (!tool) tool = Owner().GetComponentInParent<HairTool>();
    if (skeleton) skeleton->Loop(animation);
    // Scale and angle must be read before the object is shrunk to nothing below, as they are what
    // it grows back to.
    fullScale = Owner().LocalScale();
    restAngle = Owner().LocalAngle();
    Owner().SetLocalScale({0, 0, 1});
}

void HeldTool::OnLateUpdate() {
    const auto finger = tool->StrokePoint();
    // A frame without time is skipped because the speed is divided by it.
    if ((!finger && presence == 0) || DeltaTime() == 0) return;

    // While the tool is hidden, `point` still holds the end of the last stroke, and the jump from
    // there must not count as speed.
    const float speed = finger && presence > 0 ? (finger->x - point.x) / DeltaTime() : 0;
    point = finger.value_or(point);
    // At 10 units a second and a lean of 1 the target is -10 degrees, and at 30 it stops at -22.
    // At 60 frames a second the tilt closes a fifth of the gap each frame.
    tilt = Lerp(tilt, std::clamp(-speed * lean, -kMostTilt, kMostTilt), kTiltRate * DeltaTime());
    presence = MoveTowards(presence, finger ? 1.0f : 0.0f, DeltaTime() / kPopTime);

    // The shaking is added to the drawn position only, so it does not reach `point` and the speed
    // worked out from it.
    Owner().SetPosition2D(point + Vec2{std::sin(Now() * kBuzzRate) * buzz, 0});
    Owner().SetLocalAngle(restAngle + tilt);
    Owner().SetLocalScale({Vec2{fullScale} * SmoothStep(presence), 1});
    if (trail) finger ? trail->Play() : trail->Stop();
}

}  // namespace ringlets
