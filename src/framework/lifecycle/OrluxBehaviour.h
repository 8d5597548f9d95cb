#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/events/IListener.h"
#include "framework/lifecycle/IOLog.h"

namespace ringlets {

/// The base of nearly every component. It turns the engine's hooks into one pair: `Register` runs on
/// the first frame and after each re-enabling, `Unregister` on disabling, destruction and quit.
/// An override of any hook calls its base's first.
class OrluxBehaviour : public Component, public IOLog {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    virtual void Register() {}
    virtual void Unregister() {}
    virtual void OnQuit();
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool hasFocus) {}
    /// Runs `Register` once more, outside the life cycle.
    void ForceRegister() { Register(); }

    bool LogEnable() const override { return _logEnable; }
    void SetLogEnable(bool enable) override { _logEnable = enable; }
    /// Diagnostics that are compiled in but never shown.
    void write(std::string_view) const {}
    void warning(std::string_view) const {}
    void error(std::string_view) const {}

    const std::string& GetEventTag() const { return EventTagName; }
    void SetEventTag(std::string tag) { EventTagName = std::move(tag); }

    // Routines to `Start`. An empty `trm` means the own object; `ev_type` is posted at the end.
    Routine MoveToPosition(Vec3 startPosition, Vec3 nextPosition, float tempo, Ref<SceneObject> trm = {},
                           EventBase ev_type = {});
    Routine ScaleToValue(float delay, Vec3 startScale, Vec3 finalScale, float tempo,
                         Ref<SceneObject> trm = {}, EventBase ev_type = {});
    static Routine DelayMethod(std::function<void()> action, float tempo);
    static Routine DelayMethodRealtime(std::function<void()> action, float tempo);

    /// Starts `DelayMethod`: runs `action` after `seconds` of game time.
    RoutineHandle After(float seconds, std::function<void()> action) {
        return Start(DelayMethod(std::move(action), seconds));
    }

    /// Moves a whole tree to a layer, but for its objects on the layer "NoChange".
    static void MoveToLayer(SceneObject& root, int layer);
    /// `min` on a 4:3 landscape screen, `max` on a 16:9 one, and on that line for any other.
    static float FindFinalCoord(float min, float max);

    template <class T>
    Ref<T> GetComponent() const {
        return Owner().GetComponent<T>();
    }

    template <class T>
    Ref<T> GetInterfaceComponent() const {
        return GetComponent<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindObjectsOfInterface() {
        return FindComponents<T>();
    }

    /// The first `T` of each child and grandchild of `root`, active or not.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfTypeInHierarchy(const SceneObject& root) {
        std::vector<Ref<T>> found;
        for (const auto& child : root.Children()) {
            found.push_back(child->GetComponent<T>());
            for (const auto& grandchild : child->Children()) found.push_back(grandchild->GetComponent<T>());
        }
        std::erase(found, nullptr);
        return found;
    }

protected:
    /// Subscribes this component, which must be an `IListener`, until it is next unregistered: what
    /// `Register` listens to needs no `Unregister`.
    template <std::same_as<EventBase>... Events>
    void Listen(const Events&... events) {
        (ListenTo(events), ...);
    }
    /// Drops every subscription of this component now.
    void StopListening();

    bool HasBeenDisabled = false;
    bool HasBeenRegistered = false;
    std::string EventTagName;

private:
    void ListenTo(const EventBase& event);
    void RegisterOnce();
    void UnregisterOnce();
    Routine EaseBetween(void (SceneObject::*set)(Vec3), Vec3 from, Vec3 to, float tempo, Ref<SceneObject> trm,
                        EventBase ev_type);

    std::uint64_t appEventsTicket = 0;
    bool isListening = false;
    bool _logEnable = true;
};

}  // namespace ringlets
