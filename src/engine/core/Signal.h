#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

namespace ringlets {

/// A multicast event. A connection names its owner and goes with it. Raising calls the listeners of
/// that moment in the order they connected; one that throws is logged and the others still hear.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(Ref<const Object> owner, Listener listener) {
        // The list is replaced and never changed, so that a raise in progress keeps its snapshot.
        auto next = Living();
        next->push_back(std::make_shared<Connection>(Connection{std::move(owner), std::move(listener)}));
        connections = std::move(next);
    }

    template <class Owner, class Class, class Result, class... Params>
    void Connect(Owner* owner, Result (Class::*method)(Params...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every connection of `owner`.
    void Disconnect(const Object* owner) {
        auto next = Living();
        std::erase_if(*next, [owner](const auto& connection) { return connection->owner == owner; });
        connections = std::move(next);
    }

    void Clear() { connections.reset(); }
    bool HasListeners() const { return !Living()->empty(); }

    void Raise(Args... args) const {
        const auto snapshot = connections;
        if (!snapshot) return;
        for (const auto& connection : *snapshot) {
            if (const Object* owner = connection->owner.Get()) {
                Guarded(typeid(*owner), "listener", [&] { connection->listener(args...); });
            }
        }
    }

private:
    struct Connection {
        Ref<const Object> owner;
        Listener listener;
    };
    using Connections = std::vector<std::shared_ptr<Connection>>;

    std::shared_ptr<Connections> Living() const {
        auto living =
            connections ? std::make_shared<Connections>(*connections) : std::make_shared<Connections>();
        std::erase_if(*living, [](const auto& connection) { return !connection->owner; });
        return living;
    }

    std::shared_ptr<const Connections> connections;
};

}  // namespace ringlets
