#pragma once

namespace ringlets {

/// What a strand needs to know of an accessory that sticks to it.
class IAttachable {
public:
    virtual bool IsBubble() const = 0;

protected:
    ~IAttachable() = default;
};

}  // namespace ringlets
