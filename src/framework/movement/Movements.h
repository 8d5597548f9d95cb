#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class CircleCollider2D;

/// Circles around its parent's origin, counter-clockwise for a positive speed, once activated.
class CircularMovement final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ActivateMovement() { stopMovement = false; }
    void StopMovement() { stopMovement = true; }

private:
    void Place();

    float Speed = 0;          // radians a second; 0 means 1
    float Radius = 0;         // 0 means 1
    float startingAngle = 0;  // radians
    float angleStep = 0;
    bool stopMovement = true;
};

/// Swings from side to side once activated. Its collider is on only while it moves.
class LinearMovement final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ActivateMovement() { SetMoving(true); }
    void StopMovement() { SetMoving(false); }

private:
    void SetMoving(bool moving);

    float Speed = 0;  // units a second; 0 means 1
    float X = 0;      // where it starts; 0 means 1
    bool GoDx = true;
    bool stopMovement = true;
};

/// Keeps the world rotation that its object was created with, whatever its parents do.
class LockChildRotation final : public OrluxBehaviour {
public:
    void OnCreate() override { rotation = Owner().Rotation(); }
    void OnLateUpdate() override { Owner().SetRotation(rotation); }

private:
    Quat rotation = kNoRotation;
};

}  // namespace ringlets
