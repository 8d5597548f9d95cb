/*
 * Turns an admitted touch on a button into its event, and runs the scaling that derived buttons
 * use to show selection.
 */
#include "game/tools/buttons/ButtonTool.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void ButtonTool::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("eventName", eventSelected);
    fields("ButtonSound", ButtonSound);
}

bool ButtonTool::BeganActions(const MyTouch& t) {
    // The gate is asked after the hit test because `Evaluate` reports this object to the machine
    // even when it is refused.
    if (Active || !isTouchInsideWithRay(t) || !Evaluate() || eventSelected == EventBase::evNone) return false;
    PressedByUser = true;
    InstantiateMe(true);
    PressedByUser = false;
    return true;
}

void ButtonTool::InstantiateMe(bool init) {
    if (init && ButtonSound) ButtonSound->PlaySound();
    Post(eventSelected, {}, this, PressedByUser);
}

void ButtonTool::CheckAndSetScale() {
    if (StartScale != kUnmeasured) return;
    StartScale = 0;
    FinalScaleUp = 1;
}

void ButtonTool::Rescale(Routine scaling) {
    Stop(rescaling);
    rescaling = Start(std::move(scaling));
}

Routine ButtonTool::Scale(float from, float to, float duration, bool atHalf) {
    // With a duration of 1 and `atHalf`, the span is 0.5: at t = 0.25 the size is halfway, at t =
    // 0.5 it is reached.
    const float span = atHalf ? duration / 2 : duration;
    for (float t = 0; t < duration; t += DeltaTime()) {
        Owner().SetLocalScale({Vec2{Lerp(from, to, t / span)}, 1});
        co_await NextFrame{};
    }
}

}  // namespace ringlets
