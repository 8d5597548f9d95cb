/*
 * Shows or hides an image at once, waits 0.3 seconds and then raises the event that ends this half
 * of the transition. Both halves share one coroutine, whose flag sets the image's state and picks
 * the event.
 */
#pragma once

#include "engine/ui/UiImage.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/scenes/ITransitionScene.h"

namespace ringlets {

/// Covers a change of scene with a plain white image.
class WhiteScreenTransition final : public OrluxBehaviour, public ITransitionScene {
public:
    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields("whiteImage", whiteImage);
    }

    void Appear() override { Switch(true); }
    void Disappear() override { Switch(false); }

private:
    static constexpr float kSeconds = 0.3f;

    Task<> Switch(bool covers) {
        whiteImage->SetEnabled(covers);
        co_await RealSeconds(kSeconds);
        (covers ? EndTransitionIn : EndTransitionOut).Raise();
    }

    Ref<UiImage> whiteImage;
};

}  // namespace ringlets
