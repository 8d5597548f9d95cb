#pragma once

#include <string>

#include "game/tools/special/BaseSpecialTool.h"

namespace ringlets {

class ParticleSystem;
class SingleSoundHandler;

/// The glitter jar: one tap calls the unicorn, and the next takes the glitter out of the hair.
class SpecialToolGlitter final : public BaseSpecialTool {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

private:
    using BaseSpecialTool::EndActions;
    void EndActions() override;
    void SwitchOn();
    void SwitchOff();

    std::string Activate = "Activate";
    std::string Reset = "Reset";
    std::string StopGlitter = "StopGlitter";
    Ref<SingleSoundHandler> SelectionSound;
    bool Active = false;  // the hair glitters, or is about to
};

/// The unicorn that trots across the room and makes the hair glitter.
class BigUnicornGlitter final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override { Listen(EventGame::evSpecialToolGlitter); }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    void StartAnimation();

private:
    void SkeletonAnimationState_Event(const std::string& name);

    std::string show = "show";
    Ref<ParticleSystem> EffettoTesta, EffettoCoda;
    Ref<SingleSoundHandler> AudioWalk, AudioNeigh, AudioGlitter;
};

/// The clouds of the unicorn's stage, which keep to the top edge of the screen.
class NuvoletteGlitter final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
};

}  // namespace ringlets
