/*
 * Shows or hides a bar as the page passes a marker, by a slide or by a fade in steps.
 */
#include "framework/scroll/StickyHeader.h"

#include "engine/animation/Tweens.h"

namespace ringlets {

namespace {

constexpr float kSlideSeconds = 1;
// Five steps of 0.2, 0.1 seconds apart, take the bar from clear to opaque.
constexpr float kFadeStep = 0.2f;
constexpr float kFadeStepSeconds = 0.1f;

}  // namespace

void StickyHeader::Describe(Fields& fields) {
    fields("appearBound", appearBound);
    fields("scrollContent", scrollContent);
    fields("canvasGroup", canvasGroup);
    fields("animationType", animationType);
}

void StickyHeader::OnUpdate() {
    // With the marker at -300, a scroll of 350 gives 50 and shows the bar. Exactly 0 changes
    // nothing.
    const float pastMarker = scrollContent->AnchoredPosition().y + appearBound->AnchoredPosition().y;
    if (isVisibleOnScreen ? pastMarker < 0 : pastMarker > 0) SetVisible(!isVisibleOnScreen);
}

void StickyHeader::SetVisible(bool visible) {
    // Ends a fade under way, or two would pull the alpha in opposite directions.
    StopAllRoutines();
    isVisibleOnScreen = canvasGroup->blocksRaycasts = canvasGroup->interactable = visible;
    if (animationType == AppearType::Move) {
        Slide();
    } else {
        Start(Fade());
    }
}

void StickyHeader::Slide() {
    KillTweens(&Rectangle());
    TweenTo(Rectangle(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
            Vec2{0, isVisibleOnScreen ? 0 : startingPositionY}, kSlideSeconds);
}

Routine StickyHeader::Fade() {
    const float target = isVisibleOnScreen ? 1 : 0;
    // The exact comparison ends the loop because MoveTowards stops on the target and does not pass
    // it.
    while (canvasGroup->alpha != target) {
        canvasGroup->alpha = MoveTowards(canvasGroup->alpha, target, kFadeStep);
        co_await Seconds(kFadeStepSeconds);
    }
}

}  // namespace ringlets
