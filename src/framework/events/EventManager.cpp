/*
 * Delivers posted events to subscribers while letting them subscribe, leave or post during the
 * delivery. Each event has a channel, and each listener keeps its own list of subscriptions; the
 * two must change together. During a delivery, leavers are blanked in place and newcomers wait in
 * a second list. Sweep removes the blanks afterwards, and AdmitJoining takes in the newcomers at
 * the end of the frame.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

namespace ringlets {

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void EventManager::OnCreate() {
    Singleton::OnCreate();
    TheApplication().Phase(FramePhase::End).Connect(this, &EventManager::AdmitJoining);
}

void EventManager::AddListener(const EventBase& event, const Ref<IListener>& listener) {
    // The listener's own list also covers a subscription that is still waiting, so asking twice in
    // one delivery adds it once.
    if (!event || !listener || Holds(listener->subscriptions, event)) return;
    listener->subscriptions.push_back(event);
    Channel& channel = events[event.Name()];
    (channel.isPosting ? channel.joining : channel.listeners).push_back(listener);
    isAnyoneJoining |= channel.isPosting;
}

void EventManager::RemoveListener(const Ref<IListener>& listener) {
    while (listener && !listener->subscriptions.empty()) {
        // The copy matters: RemoveEvent erases this element from the list and goes on to use the
        // event's name.
        RemoveEvent(EventBase{listener->subscriptions.back()}, listener);
    }
}

void EventManager::RemoveEvent(const EventBase& event, const Ref<IListener>& listener) {
    if (!listener || std::erase(listener->subscriptions, event) == 0) return;
    Channel& channel = events[event.Name()];
    std::erase(channel.joining, listener);
    // Blanked and not erased, since erasing would shift the list under a running delivery.
    std::ranges::replace(channel.listeners, listener, Ref<IListener>{});
    if (!channel.isPosting) Sweep(channel);
}

bool EventManager::IsSubscribedToEvent(const EventBase& event, const Ref<IListener>& listener) const {
    const auto channel = events.find(event.Name());
    // Looks at admitted listeners alone, so one that is still waiting to join gives false.
    return listener && channel != events.end() && Holds(channel->second.listeners, listener);
}

void EventManager::PostNotification(EventBase event, std::string_view tag, Ref<Component> sender,
                                    const Param& param) {
    const auto entry = events.find(event.Name());
    if (entry == events.end() || entry->second.isPosting) return;

    // The reference stays valid if a listener subscribes to a new event, because growing an
    // unordered_map does not move its elements.
    Channel& channel = entry->second;
    channel.isPosting = true;
    for (const Ref<IListener>& subscriber : channel.listeners) {
        IListener* listener = subscriber.Get();
        // Skips those who left earlier in this same delivery.
        if (!listener) continue;
        if (!Guarded(typeid(*listener), event.Name(), [&] { listener->OnEvent(event, tag, sender, param); }))
            break;
    }
    // Reached after an aborted delivery too; otherwise the channel would drop every later post.
    channel.isPosting = false;
    Sweep(channel);
}

void EventManager::Sweep(Channel& channel) {
    std::erase_if(channel.listeners, [](const auto& listener) { return !listener; });
}

void EventManager::AdmitJoining() {
    // The flag spares a walk over all channels in frames where nobody is waiting.
    if (!std::exchange(isAnyoneJoining, false)) return;
    for (auto& [name, channel] : events) {
        channel.listeners.insert(channel.listeners.end(), channel.joining.begin(), channel.joining.end());
        channel.joining.clear();
    }
}

void Post(const EventBase& event, std::string_view tag, Ref<Component> sender, const Param& param) {
    if (const auto bus = EventManager::Existing())
        bus->PostNotification(event, tag, std::move(sender), param);
}

void Post(const EventBase& event, const Param& param) {
    Post(event, {}, nullptr, param);
}

}  // namespace ringlets
