#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Times the hand-over from the makeover to the photo scene, once.
class TransitionPhotoCamera final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    static Routine HandOver();

    bool Activated = false;
};

}  // namespace ringlets
