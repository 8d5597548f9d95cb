/*
 * Relays quit, pause and focus from a provider object to the subscribed components, then to the
 * listeners of the hub's own signals.
 */
#include "framework/lifecycle/AppEvents.h"

namespace ringlets {

template <class... Args>
void AppEvents::Announce(void (OrluxBehaviour::*hook)(Args...), const Signal<Args...>& signal, Args... args) {
    // Hooks may change the map: `OrluxBehaviour::OnQuit` erases its own entry. Looping over a copy
    // keeps the iterators valid, and `Get` skips components that are gone by their turn.
    const auto snapshot = behaviours;
    for (const auto& [ticket, subscriber] : snapshot) {
        if (OrluxBehaviour* behaviour = subscriber.Get()) {
            Guarded(typeid(*behaviour), "application event", [&] { (behaviour->*hook)(args...); });
        }
    }
    signal.Raise(args...);
}

void AppEvents::OnCreate() {
    Singleton::OnCreate();
    if (!IsTheInstance()) return;

    provider = CreateObject("Events Provider")->AddComponent<DefaultEventsProvider>();
    provider->Init();
    provider->ApplicationQuit.Connect(this, [this] {
        provider->OnQuit();
        Announce(&OrluxBehaviour::OnQuit, ApplicationQuit);
    });
    provider->ApplicationPause.Connect(
        this, [this](bool paused) { Announce(&OrluxBehaviour::OnPause, ApplicationPause, paused); });
    provider->ApplicationFocus.Connect(
        this, [this](bool focused) { Announce(&OrluxBehaviour::OnFocus, ApplicationFocus, focused); });
}

std::uint64_t AppEvents::Subscribe(OrluxBehaviour& behaviour) {
    // Tickets start at 1, so a component's initial ticket of 0 matches no entry.
    behaviours.emplace(++lastTicket, behaviour);
    return lastTicket;
}

}  // namespace ringlets
