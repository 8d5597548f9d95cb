#pragma once

#include <span>

#include "game/tools/HairTool.h"

namespace ringlets {

class HairObject;
class ParticleSystem;
class SingleSoundHandler;

/// The lice comb. Once a stroke has combed enough hair, the lice jump out.
class HairLiceRemovalTool final : public HairTool {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;
    void Discard() override;

private:
    void PlacePowder() const;
    void Comb(std::span<const Ref<HairObject>> strands, bool behind);
    void ActivateGenerator();
    void EndPowder();
    Routine PlayVoiceWithFilter();

    Ref<ParticleSystem> LicePowder;  // optional
    Ref<ParticleSystem> LiceGenerator;
    Ref<SingleSoundHandler> AudioPop, AudioVoice, singleSoundHandler;

    int counter = 0;  // strands hit in this stroke, each once a move
    bool HasShownLice = false;
    int numberOfParticles = 0;
    RoutineHandle filterOn;
};

/// Counts the lice that are left.
class LiceHandler final : public OrluxBehaviour, public IListener {
public:
    void Register() override { Listen(EventGame::evLiceRemoved); }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        if (LiceIndex > 0) --LiceIndex;
    }

    int LiceIndex = 5;
};

}  // namespace ringlets
