#pragma once

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace ringlets {

/// Lets buttons slide a page to its second screenful, and back.
class ArrowButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("canvas", canvas);
        fields("scroll", scroll);
        fields("timeToDestination", timeToDestination);
        fields.Method("SlideToNextPage", this, &ArrowButton::SlideToNextPage);
        fields.Method("BackToTop", this, &ArrowButton::BackToTop);
    }

    void SlideToNextPage() { SlideTo(canvas->SizeDelta().y); }
    void BackToTop() { SlideTo(0); }

private:
    void SlideTo(float destination) {
        KillTweens(&scroll->Owner());
        TweenLocalMoveY(scroll->Owner(), destination, timeToDestination);
    }

    Ref<RectTransform> canvas;       // one page high
    Ref<RectTransform> scroll;       // what is scrolled
    float timeToDestination = 1.2f;  // seconds
};

}  // namespace ringlets
