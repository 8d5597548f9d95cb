/*
 * Counts the bubbles on the face and keeps `CleanFlag`, which is raised at 15. Losing bubbles
 * lowers the count but not the flag; only `CheckForReset` can clear it.
 */
#include "game/character/face/FaceBehaviour.h"

#include <algorithm>

#include "game/accessories/BubbleObject.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr int BUBBLES_THRESHOLD = 15;

}  // namespace

void FaceBehaviour::OnCreate() {
    OrluxBehaviour::OnCreate();
    FaceElems = FindComponents<SingleFaceElement>();
}

void FaceBehaviour::Register() {
    Listen(EventGame::evButtonShampooPressed, EventGame::evShowerBegan);
}

void FaceBehaviour::EvaluateNewAttachable(const Ref<Component>& accessory) {
    // The order of the tests matters: the count goes up only for a bubble.
    if (accessory.IsExactly<BubbleObject>() && ++NumBubbles >= BUBBLES_THRESHOLD) CleanFlag = true;
}

void FaceBehaviour::RemoveOldAttachable(const Ref<Component>& accessory) {
    if (accessory.IsExactly<BubbleObject>() && NumBubbles > 0) --NumBubbles;
}

// With 10 bubbles left after 15, the flag falls if some element is still visible, and otherwise
// stays as it was.
void FaceBehaviour::CheckForReset() {
    const auto shows = [](const Ref<SingleFaceElement>& element) {
        return element && element->sRender->color.a > 0;
    };
    if (NumBubbles >= BUBBLES_THRESHOLD) {
        CleanFlag = true;
    } else if (std::any_of(FaceElems.begin(), FaceElems.end(), shows)) {
        CleanFlag = false;
    }
}

}  // namespace ringlets
