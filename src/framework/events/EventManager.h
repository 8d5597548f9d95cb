#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/IListener.h"
#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// The event bus. A post reaches the event's listeners at once, in the order they subscribed.
/// Components usually go through `OrluxBehaviour::Listen` and `Post`.
class EventManager final : public Singleton<EventManager> {
public:
    void OnCreate() override;

    /// A listener added to the event under delivery joins at the end of the frame.
    void AddListener(const EventBase& event, const Ref<IListener>& listener);
    void RemoveListener(const Ref<IListener>& listener);
    void RemoveEvent(const EventBase& event, const Ref<IListener>& listener);
    bool IsSubscribedToEvent(const EventBase& event, const Ref<IListener>& listener) const;

    /// A post of the event under delivery is dropped. A listener that throws ends the delivery.
    void PostNotification(EventBase event, std::string_view tag = {}, Ref<Component> sender = {},
                          const Param& param = {});

private:
    /// The subscribers of one event. One that leaves is emptied, so that a delivery keeps its place.
    struct Channel {
        std::vector<Ref<IListener>> listeners;
        std::vector<Ref<IListener>> joining;
        bool isPosting = false;
    };

    static void Sweep(Channel& channel);
    void AdmitJoining();

    std::unordered_map<std::string_view, Channel> events;
    bool isAnyoneJoining = false;
};

}  // namespace ringlets
