#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/events/EventBase.h"
#include "framework/events/Param.h"

namespace ringlets {

/// Hears events of the bus. The class that implements it must also be an `Object`.
class IListener {
public:
    virtual void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                         const Param& param) = 0;

protected:
    ~IListener() = default;

private:
    friend class EventManager;

    // Kept here and not by the bus, so that it goes with a listener that never unsubscribes.
    std::vector<EventBase> subscriptions;
};

/// Delivers an event at once to its listeners. Does nothing once the bus has gone at quit.
void Post(const EventBase& event, std::string_view tag, Ref<Component> sender, const Param& param = {});
/// The same, with no tag and no sender.
void Post(const EventBase& event, const Param& param = {});

}  // namespace ringlets
