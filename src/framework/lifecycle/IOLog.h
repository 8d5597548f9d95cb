#pragma once

namespace ringlets {

/// Something whose logging the debug overlay can switch.
class IOLog {
public:
    virtual bool LogEnable() const = 0;
    virtual void SetLogEnable(bool enable) = 0;

protected:
    ~IOLog() = default;
};

}  // namespace ringlets
