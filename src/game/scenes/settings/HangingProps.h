#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Tilts a hook towards what hangs from it.
class GancioController final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> ChildObj;
    float initialRotationZ = 0;  // the z of the quaternion
};

/// Jerks a rope's end and what hangs from it when its event is posted. Their joints bring them back.
class MoveRopeObjectHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnUpdate() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    float RandomJump() const;

    EventBase EventToReceive;
    float IntensityMinJump = 0.3f, IntensityMaxJump = 0.6f;  // units on each axis
    int Speed = 3;                                           // frames that a jump lasts
    Ref<SceneObject> AppendObj;
    Vec2 jump{0};
    int framesLeft = 0;
};

}  // namespace ringlets
