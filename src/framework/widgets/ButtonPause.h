#pragma once

#include "framework/widgets/ButtonBase.h"

namespace ringlets {

/// A button that shows and hides the scene's object "PlayImage" in turn.
class ButtonPause final : public ButtonBase {
public:
    void OnFirstFrame() override {
        ButtonBase::OnFirstFrame();
        PlayImage = FindObject("PlayImage");
        PlayImage->SetActive(false);
    }

    void ButtonReleased() override {
        ButtonBase::ButtonReleased();
        PlayImage->SetActive(!PlayImage->ActiveSelf());
    }

private:
    Ref<SceneObject> PlayImage;
};

}  // namespace ringlets
