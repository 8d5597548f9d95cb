#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/scenes/TransitionHandler.h"

namespace ringlets {

/// The controller of a scene; every scene has exactly one. The first in the process boots the framework.
class BasePageController : public OrluxBehaviour {
public:
    /// The framework must stand before any other component of the scene is created.
    static constexpr int kOrder = -1000;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<TransitionHandler> GetTransitionHandler() const { return transitionHandler; }
    bool IsLocked() const { return LockScene; }

protected:
    Ref<TransitionHandler> transitionHandler;
    bool LockScene = false;
};

}  // namespace ringlets
