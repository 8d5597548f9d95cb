#pragma once

#include "engine/core/Math.h"

namespace ringlets {

/// A component whose object can be chosen with a television remote.
class IRemoteTv {
public:
    virtual void Selected() = 0;
    virtual void Deselected() = 0;
    virtual void Activated() = 0;
    virtual void Deactivated() = 0;
    virtual bool IsSelectable() const = 0;
    /// With y up.
    virtual Vec2 GetPosition() const = 0;

protected:
    ~IRemoteTv() = default;
};

}  // namespace ringlets
