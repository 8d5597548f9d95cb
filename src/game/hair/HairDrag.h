#pragma once

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class HairObject;

/// One of a strand's four control points: a body, jointed to the point before it.
class HairDrag final : public OrluxBehaviour, public IListener {
public:
    void OnCreate() override;
    void Register() override;
    void Unregister() override { HasConnectedToEvents = false; }
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    bool IsRegistered() const { return HasConnectedToEvents; }
    Rigidbody2D& Body() const { return *_body; }
    Ref<HairObject> GetHair() const;
    DistanceJoint2D& GetJoin() const { return *_djoin; }
    void SetJoin(bool value) { _djoin->SetEnabled(value); }

    /// An impulse, limited on each axis.
    void SetDragVelocity(Vec2 newVelocity);
    void MoveWithoutPhysics(Vec2 delta) { _body->velocity = delta; }

    /// Stops the body, and from then on whenever it moves about the same way.
    void CheckAndStopVelocity();
    void CanDragNormally() { stopVelocity = Vec2{0}; }

private:
    Ref<DistanceJoint2D> _djoin;
    Ref<Rigidbody2D> _body;
    Vec2 stopVelocity{0};
    bool HasConnectedToEvents = false;
};

}  // namespace ringlets
