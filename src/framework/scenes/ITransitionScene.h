#pragma once

#include "engine/core/Signal.h"

namespace ringlets {

/// The overlay that covers a change of scene; its template's root has one such component.
class ITransitionScene {
public:
    virtual void Appear() = 0;
    virtual void Disappear() = 0;

    /// Raised when the overlay covers the whole screen.
    Signal<> EndTransitionIn;
    /// Raised when it has gone. It is then destroyed.
    Signal<> EndTransitionOut;

protected:
    ~ITransitionScene() = default;
};

}  // namespace ringlets
