#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Notices that nobody plays: posts `evNoInteraction` after a while, and `evSleep` much later.
class TimingController final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override { ResetTimer(); }
    void ResetTimer();

private:
    Routine CountIdleTime();

    RoutineHandle RefCor;
};

}  // namespace ringlets
