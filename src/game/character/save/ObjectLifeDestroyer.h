#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/utility/OrluxExtensions.h"

namespace ringlets {

/// Carries its object from scene to scene, until it is told to let go.
class ObjectLifeDestroyer final : public OrluxBehaviour {
public:
    void OnFirstFrame() override {
        OrluxBehaviour::OnFirstFrame();
        Owner().KeepAcrossScenes();
    }

    /// The object stays for now, and goes with the active scene.
    void DestroyObject() { OrluxExtensions::RemoveFromDontDestroyOnLoad(Owner()); }
};

}  // namespace ringlets
