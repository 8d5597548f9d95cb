#pragma once

namespace ringlets {

/// A button that shows whether its tool is the current one.
class ISelectable {
public:
    virtual void Selected() = 0;
    virtual void Deselected() = 0;

protected:
    ~ISelectable() = default;
};

}  // namespace ringlets
