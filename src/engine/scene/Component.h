#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/assets/Authored.h"
#include "engine/core/Routine.h"

namespace ringlets {

class Component;
class SceneObject;

/// What the engine knows of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    int order;
    bool hasPhysicsStep, hasUpdate, hasLateUpdate;
};

/// A piece of behaviour or data on a scene object. docs/engine.md tells its life cycle.
class Component : public Authored {
public:
    /// Hooks run in rising order. A class hides this constant with its own; content overrides it.
    static constexpr int kOrder = 0;

    SceneObject& Owner() const { return *ownerObject; }

    bool Enabled() const { return isSwitchedOn; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return isLiveNow; }
    bool IsBeingDestroyed() const;

    /// Runs `routine` to its first wait. It ends when this component is destroyed or its object
    /// deactivated; on an inactive object it does not start.
    RoutineHandle Start(Routine routine);
    static void Stop(RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    /// The object has gained, lost or reordered children.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;

    void RunHook(void (Component::*hook)(), const char* hookName);
    void CreateIfDue();
    void RefreshLiveness();
    void Retire();

    SceneObject* ownerObject = nullptr;
    const ComponentType* type = nullptr;
    int order = 0;
    bool isSwitchedOn = true;
    bool isLiveNow = false;
    bool wasCreated = false;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
    bool isDoomed = false;
    bool isRetired = false;
};

namespace detail {

/// An inherited hook is still a member of `Component`; an override, of any access, is not.
template <class Hook>
concept InheritedHook = std::same_as<Hook, void (Component::*)()>;

template <class T>
concept InheritsPhysicsStep = InheritedHook<decltype(&T::OnPhysicsStep)>;
template <class T>
concept InheritsUpdate = InheritedHook<decltype(&T::OnUpdate)>;
template <class T>
concept InheritsLateUpdate = InheritedHook<decltype(&T::OnLateUpdate)>;

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace detail

template <class T>
inline constexpr ComponentType kComponentType{.make = detail::MakeComponent<T>,
                                              .order = T::kOrder,
                                              .hasPhysicsStep = !detail::InheritsPhysicsStep<T>,
                                              .hasUpdate = !detail::InheritsUpdate<T>,
                                              .hasLateUpdate = !detail::InheritsLateUpdate<T>};

}  // namespace ringlets
