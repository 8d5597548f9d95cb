#pragma once

#include "engine/scene/Component.h"
#include "framework/panels/PanelHooks.h"

namespace ringlets {

class Animator;

/// A pause panel that its animator's bool "PanelIn" moves; the clips call its four hooks.
class PanelPause final : public Component, public PanelHooks {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Show(bool animate);
    void Hide();

private:
    Ref<Animator> animator;
};

}  // namespace ringlets
