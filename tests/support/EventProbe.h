#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"

namespace ringlets {

/// Writes down the names of the events that it was made to hear.
class EventProbe final : public Object, public IListener {
public:
    EventProbe(std::initializer_list<EventBase> events) {
        for (const EventBase& event : events) EventManager::Instance()->AddListener(event, this);
    }

    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override {
        heard.push_back(event.ToString());
        if (reaction) reaction();
    }

    /// What it has heard since it was last asked.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void()> reaction;

private:
    std::vector<std::string> heard;
};

}  // namespace ringlets
