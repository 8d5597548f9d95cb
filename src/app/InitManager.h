#pragma once

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Start-up: its creation hook creates the managers, in a fixed order.
class InitManager final : public OrluxBehaviour {
public:
    void OnCreate() override;

    static bool Initialized();

    /// The new manager; none when it is switched off or exists already.
    template <class T>
    static Ref<T> CreateManager(bool isEnabled, std::string managerName) {
        if (!isEnabled || T::Exists()) return nullptr;
        return CreateObject(std::move(managerName))->template AddComponent<T>();
    }

private:
    /// The remote settings say which of the two stores of other apps this run has.
    Task<> CreateStore(bool isEnabled);
};

}  // namespace ringlets
