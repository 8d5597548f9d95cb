#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class BoxCollider2D;
class DistanceJoint2D;
class HairDrag;

/// On `evSaveHairStyle`, has the head of hair written as a preset for the magic hat.
class HairStyleSaver final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    /// The seconds since 1970-01-01 08:00 UTC.
    static std::string SetUniqueName();
};

/// Makes its box collider a square of the size that an event asks for.
class ResizingCollider final : public OrluxBehaviour, public IListener {
public:
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) override;

private:
    float StartSize = 0;
    Ref<BoxCollider2D> _collider;
};

/// Keeps its two distance joints at half the length of a control point's.
class MantainPosition final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<HairDrag> hd;
    std::vector<Ref<DistanceJoint2D>> joints;
};

}  // namespace ringlets
