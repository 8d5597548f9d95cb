/*
 * Follows fingers in world space and works out how far each move shifts, turns and scales the
 * object. Began and Ended keep the list of fingers, Moved measures the first one or two and stores
 * the result in step, and the Update methods apply that step to the object. KeepScale has to run
 * before UpdatePosition, since it takes the object's current position as the pivot.
 */
#include "framework/touch/TouchTransform.h"

#include "engine/render/Camera.h"

namespace ringlets {

namespace {

/// Positive to the right of the line, seen from `from` towards `to`.
float DistanceFromLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return glm::dot(point - from, Vec2{along.y, -along.x});
}

bool Has(const std::vector<TouchTransform::MyPointer>& pointers, int id) {
    return std::ranges::count(pointers, id, &TouchTransform::MyPointer::ID) > 0;
}

}  // namespace

void TouchTransform::Began(const MyTouch& t) {
    const Vec3 point = Camera::Main()->ScreenToWorldPoint({t.position, 0});
    activePointers.push_back({point, point, t.fingerId});
}

TouchTransform::Step TouchTransform::Moved(const MyTouch& t) {
    const auto pointer = std::ranges::find(activePointers, t.fingerId, &MyPointer::ID);
    if (pointer == activePointers.end()) return {};

    pointer->Position = Camera::Main()->ScreenToWorldPoint({t.position, 0});
    step = {};
    if (getNumPoints() == 1) {
        if (relevantPointers1(activePointers)) step.deltaPos = Drag();
    } else if (relevantPointers2(activePointers)) {
        MeasureTwoFingers();
    }
    // Between moves the two positions of a finger are equal, so a step holds only the motion of
    // the finger that has just moved.
    pointer->PreviousPosition = pointer->Position;
    return step;
}

void TouchTransform::Ended(const MyTouch& t) {
    std::erase_if(activePointers, [&](const MyPointer& pointer) { return pointer.ID == t.fingerId; });
    // Going from two fingers to one resets as well, so the finger that stays goes through the
    // threshold check again.
    if (getNumPoints() <= 1) resetValues();
}

TouchTransform::Step TouchTransform::KeepScale() {
    if (step.deltaScl == 1) return step;
    step.deltaScl = 1;
    step.deltaPos = KeepFirstFingerInPlace();
    return step;
}

void TouchTransform::resetValues() {
    step = {};
    isTransforming = false;
    deltaRotationBuffer = deltaScalingBuffer = 0;
    scaleBuffer = 1;
}

void TouchTransform::MeasureTwoFingers() {
    step.pos1 = getPointPosition(0);
    step.pos2 = getPointPosition(1);
    // Kept for KeepScale, which runs after Moved has overwritten the previous position.
    firstFingerBefore = getPointPreviousPosition(0);
    // Twist needs a direction between the previous points, and Spread divides by their distance.
    if (Distance2D(step.pos1, step.pos2) > MinTwoPointDistance &&
        Distance2D(getPointPreviousPosition(0), getPointPreviousPosition(1)) > 0) {
        // Twist goes first and shares isTransforming with Spread: once it passes the threshold,
        // Spread returns the plain ratio within the same move.
        step.deltaRot = Twist();
        step.deltaScl = Spread();
    }
    step.deltaPos = step.deltaRot == 0 && step.deltaScl == 1 ? Drag() : KeepFirstFingerInPlace();
}

float TouchTransform::Twist() {
    const Vec2 from = getPointPreviousPosition(0), to = getPointPreviousPosition(1);
    const float angle = SignedAngle(to - from, step.pos2 - step.pos1);
    if (isTransforming) return angle;

    // Counter-clockwise motion adds: with the fingers at (0, 0) and (4, 0), raising the second by
    // 0.5 adds 0.5.
    deltaRotationBuffer += DistanceFromLine(step.pos1, from, to) - DistanceFromLine(step.pos2, from, to);
    angleBuffer += angle;
    isTransforming = deltaRotationBuffer >= TransformThreshold;
    return isTransforming ? angleBuffer : 0;
}

float TouchTransform::Spread() {
    const float previous = Distance2D(getPointPreviousPosition(0), getPointPreviousPosition(1));
    const float current = Distance2D(step.pos1, step.pos2);
    if (isTransforming) return current / previous;

    deltaScalingBuffer += current - previous;
    // The growth held back is released in one go: spreading from 4 to 4.6 to 5.2 brings
    // deltaScalingBuffer to 0.6 and then 1.2, and the second move returns 5.2 / 4 = 1.3.
    scaleBuffer *= current / previous;
    isTransforming = deltaScalingBuffer >= TransformThreshold;
    return isTransforming ? scaleBuffer : 1;
}

Vec3 TouchTransform::Drag() {
    const Vec3 move = getPointPosition(0) - getPointPreviousPosition(0);
    if (!isTransforming) {
        TranslationBuffer += move;
        isTransforming = glm::length(TranslationBuffer) > TransformThreshold;
    }
    // Unlike the angle and the scale, motion held back is not made up for: from an empty buffer,
    // two moves of 0.6 in one direction yield only the second 0.6.
    return isTransforming ? move : Vec3{0};
}

Vec3 TouchTransform::KeepFirstFingerInPlace() const {
    const Vec2 pivot = Owner().Position2D();
    // Where the touched spot lands once the object has turned and grown about its pivot. With the
    // pivot at 0, a finger going from x 2 to 2.5 and a scale of 1.5, the spot lands at 3, so the
    // object shifts by -0.5.
    const Vec2 contact = Rotated(firstFingerBefore - pivot, step.deltaRot) * step.deltaScl;
    return {Vec2{step.pos1} - (pivot + contact), 0};
}

bool TouchTransform::relevantPointers1(const std::vector<MyPointer>& pointers) const {
    return Has(pointers, activePointers.at(0).ID);
}

bool TouchTransform::relevantPointers2(const std::vector<MyPointer>& pointers) const {
    return Has(pointers, activePointers.at(0).ID) || Has(pointers, activePointers.at(1).ID);
}

Vec2 TouchTransform::GetMidPoint() const {
    // With no finger down, the at() behind getPointPosition throws.
    return getNumPoints() == 2 ? (getPointPosition(0) + getPointPosition(1)) / 2.0f : getPointPosition(0);
}

void TouchTransform::UpdatePosition() {
    Owner().SetPosition2D(Owner().Position2D() + Vec2{step.deltaPos});
}

void TouchTransform::UpdateRotation() {
    Owner().SetRotation(RotationZ(step.deltaRot) * Owner().Rotation());
}

void TouchTransform::UpdateScale() {
    Owner().SetLocalScale(Owner().LocalScale() * step.deltaScl);
}

void TouchTransform::ManualUpdateTransform() {
    UpdatePosition();
    UpdateRotation();
    UpdateScale();
}

}  // namespace ringlets
