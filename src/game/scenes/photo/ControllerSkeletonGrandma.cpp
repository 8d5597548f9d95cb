/*
 * Waits a random time again and again, and after each wait plays the next clip of a list on the
 * skeleton, unless stopped.
 */
#include "game/scenes/photo/ControllerSkeletonGrandma.h"

#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

void ControllerSkeletonGrandma::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("PhotoBomb", PhotoBomb);
    fields("MinSecsToAppear", MinSecsToAppear);
    fields("MaxSecsToAppear", MaxSecsToAppear);
}

void ControllerSkeletonGrandma::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!PhotoBomb.empty()) Start(Photobomb());
}

Routine ControllerSkeletonGrandma::Photobomb() {
    const int count = static_cast<int>(PhotoBomb.size());
    // The index advances before playing: with 3 clips, a start of 1 plays clip 2, then 0, then 1.
    for (int index = RandomRange(0, count - 1);;) {
        co_await Seconds(static_cast<float>(RandomRange(MinSecsToAppear, MaxSecsToAppear)));
        if (!canPlay) continue;
        index = (index + 1) % count;
        GetComponent<SkeletonAnimation>()->Play(PhotoBomb[index]);
    }
}

}  // namespace ringlets
