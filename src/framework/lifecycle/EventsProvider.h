#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// A source of the application's pause, focus and quit events.
class IEventsProvider {
public:
    virtual void Init() = 0;
    virtual void OnQuit() = 0;

    Signal<bool> ApplicationPause;
    Signal<bool> ApplicationFocus;
    Signal<> ApplicationQuit;

protected:
    ~IEventsProvider() = default;
};

/// Provides the events of the engine's own application.
class DefaultEventsProvider final : public Component, public IEventsProvider {
public:
    void Init() override;
    void OnQuit() override;
};

}  // namespace ringlets
