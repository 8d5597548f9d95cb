#pragma once

#include "game/scenes/BaseSceneController.h"

namespace ringlets {

/// The controller of the start-up scene: it starts the logo once everything has had its first frame.
class SplashObject final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    Ref<SceneObject> TovarineLogo;
    bool loaded = false;
};

}  // namespace ringlets
