/*
 * Boots the framework from whichever page controller is created first, and resets input when a
 * controller goes.
 */
#include "framework/lifecycle/BasePageController.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/touch/InputManager.h"

namespace ringlets {

namespace {

// Named, not included: it brings up the layers above this one.
constexpr char kInitManager[] = "InitManager";

struct Boot {
    bool initCompleted = false;
};

}  // namespace

void BasePageController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("LockScene", LockScene);
}

void BasePageController::OnCreate() {
    OrluxBehaviour::OnCreate();
    transitionHandler = GetComponent<TransitionHandler>();
    // The flag is raised as it is read, so the steps below run once per application state.
    if (std::exchange(AppState<Boot>().initCompleted, true)) return;

    if (!FrameworkMaster::Exists()) CreateObject("FrameworkMaster")->AddComponent<FrameworkMaster>();
    if (!FindObject(kInitManager))
        CreateObject(kInitManager)->AddComponent(TheTypes().ComponentNamed(kInitManager));
    Enumeration::Init();
    // Later controllers returned above and keep the value they had.
    LockScene = false;
}

void BasePageController::OnDestroy() {
    // `Existing` avoids creating an input manager during teardown.
    if (const auto input = InputManager::Existing()) input->Reset();
}

}  // namespace ringlets
