#pragma once

#include <memory>
#include <string_view>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Animator;
class AudioClip;
struct Sprite;

/// An on/off switch that tells its animator's bool "ToggleOn".
class ToggleBase : public OrluxBehaviour {
public:
    static constexpr std::string_view DEFAULT_TOGGLE_ON = "DefaultAssets/Sprites/switch_on";
    static constexpr std::string_view DEFAULT_TOGGLE_OFF = "DefaultAssets/Sprites/switch_off";
    static constexpr std::string_view DEFAULT_TOGGLE_SOUND = "DefaultAssets/ButtonBase/released";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    virtual void Toggled();

    Signal<> OnToggleOn, OnToggleOff;

protected:
    std::shared_ptr<Sprite> EffectiveToggleOn, EffectiveToggleOff;
    std::shared_ptr<AudioClip> EffectiveToggleSound;
    bool ToggleState = false;

private:
    std::shared_ptr<Sprite> ToggleOn, ToggleOff;
    std::shared_ptr<AudioClip> ToggleSound;
    Ref<Animator> animator;
};

/// The switch of the sound effects.
class ToggleEffects final : public ToggleBase {};

/// The switch of the music.
class ToggleMusic final : public ToggleBase {};

}  // namespace ringlets
