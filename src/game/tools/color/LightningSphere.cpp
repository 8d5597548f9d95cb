/*
 * Turns a touch on the lamp into an animation and an open deck. The touch sets a flag that the end
 * of that animation clears, so another touch is refused while the lamp plays or the deck is open.
 */
#include "game/tools/color/LightningSphere.h"

#include "engine/animation/SkeletonAnimation.h"
#include "game/tools/color/ColorDeck.h"

namespace ringlets {

void LightningSphere::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("LightOn", LightOn);
    fields("deck", deck);
}

void LightningSphere::OnFirstFrame() {
    TouchParent::OnFirstFrame();
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    skeletonAnimation->State().Completed.Connect(this, [this](const TrackEntry& entry) {
        // Other animations that complete leave the flag alone.
        if (entry.Name() == LightOn) isActive = false;
    });
}

bool LightningSphere::TouchBegan(const MyTouch& t) {
    if (!isTouchInsideWithRay(t) || isActive || deck->IsActive() || !Evaluate()) return false;
    Post(EventGame::evInteraction);
    isActive = true;
    skeletonAnimation->Play(LightOn);
    deck->ActivateCards();
    return true;
}

}  // namespace ringlets
