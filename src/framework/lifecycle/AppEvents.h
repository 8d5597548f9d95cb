#pragma once

#include <cstdint>
#include <map>

#include "framework/lifecycle/EventsProvider.h"
#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// The hub of pause, focus and quit. Registered components hear first, and the signals' listeners
/// after them, so that what a component stores on the way out is still flushed.
class AppEvents final : public Singleton<AppEvents> {
public:
    void OnCreate() override;

    /// For `OrluxBehaviour`. A head of hair registers a thousand components in one frame, which is
    /// too many for a signal that copies its list at each change.
    std::uint64_t Subscribe(OrluxBehaviour& behaviour);
    void Unsubscribe(std::uint64_t ticket) { behaviours.erase(ticket); }

    Signal<bool> ApplicationPause;
    Signal<bool> ApplicationFocus;
    Signal<> ApplicationQuit;

private:
    template <class... Args>
    void Announce(void (OrluxBehaviour::*hook)(Args...), const Signal<Args...>& signal, Args... args);

    Ref<IEventsProvider> provider;
    std::map<std::uint64_t, Ref<OrluxBehaviour>> behaviours;
    std::uint64_t lastTicket = 0;
};

}  // namespace ringlets
