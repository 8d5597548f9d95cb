#pragma once

#include "game/common/layout/DeviceModifiers.h"

namespace ringlets {

/// Enlarges the help portrait on tablets, and shortens its drop on the tallest screens.
class DimensionPortrait final : public ModifierBasedOnDevice {
public:
    void Describe(Fields& fields) override;
    void ModifyObjects() override;

private:
    Ref<SceneObject> Rope;       // its children are shifted
    Ref<SceneObject> Trans1985;  // a part of the frame
};

/// Tells its animator which of two layouts the slot lights take.
class MoverPallini final : public ModifierBasedOnDevice {
public:
    void ModifyObjects() override;
};

/// On the tallest screens, tells its animator to make room whenever the help portrait moves.
class MoveObjBasedHelpPortrait final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    Ref<SceneResizer> resizer;
};

}  // namespace ringlets
