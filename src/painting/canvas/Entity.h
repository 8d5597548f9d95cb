#pragma once

#include <map>
#include <typeindex>

#include "engine/Engine.h"

namespace ringlets {

/// The common base by which an `Entity` finds its components.
class EntityComponent : public Component {};

/// Gathers, once, the entity components on its object and the active ones below, and hands them out by type.
class Entity : public Component {
public:
    void OnCreate() override { GetComponents(); }

    /// Throws, and gathers nothing, when two components have the same type.
    void GetComponents();

    /// The component whose exact type is `T`, or none.
    template <class T>
    Ref<T> Get() {
        GetComponents();
        const auto found = components.find(typeid(T));
        return found == components.end() ? nullptr : found->second.template As<T>();
    }

private:
    std::map<std::type_index, Ref<EntityComponent>> components;
    bool initialized = false;
};

/// A component of the nearest `T` on its object or above it.
template <class T>
class EntityComponentOf : public EntityComponent {
public:
    void OnCreate() override { entity = Owner().template GetComponentInParent<T>(); }

    const Ref<T>& GetEntity() const { return entity; }
    void SetEntity(Ref<T> value) { entity = std::move(value); }

    template <class Sibling>
    Ref<Sibling> Get() const {
        return entity->template Get<Sibling>();
    }

private:
    Ref<T> entity;
};

}  // namespace ringlets
