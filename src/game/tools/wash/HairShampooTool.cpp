/*
 * Strews bubbles around the finger as it rubs. The first move of a stroke makes some at once, and
 * later ones do so only when the finger has moved far enough.
 */
#include "game/tools/wash/HairShampooTool.h"

#include "game/accessories/BubbleObject.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

// World units.
constexpr float MIN_DELTA = 0.25f;
constexpr float kScatter = 0.75f;
constexpr float kBubbleDepth = -16;

}  // namespace

void HairShampooTool::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("Bolla", Bolla);
    fields("singleSoundHandler", singleSoundHandler);
}

bool HairShampooTool::BeganActions(const MyTouch& t) {
    // Cleared for each stroke, so that Generate lets the first move through without testing its
    // distance.
    firstBubbles = false;
    return HairTool::BeganActions(t);
}

void HairShampooTool::Generate() {
    if (firstBubbles && Distance2D(currentPosition, previousPosition) <= MIN_DELTA) return;
    firstBubbles = true;
    // The upper bound is left out for whole numbers, so this makes one or two bubbles.
    for (int count = RandomRange(1, 3); count > 0; --count) MakeBubble();
}

void HairShampooTool::MakeBubble() {
    const Vec3 offset{RandomRange(-kScatter, kScatter), RandomRange(-kScatter, kScatter), kBubbleDepth};
    const auto bubble =
        Instantiate(Bolla, currentPosition + offset, kNoRotation)->GetComponentInChildren<BubbleObject>();
    HairSoundFilter(0.2f, 0.3f, singleSoundHandler->GetInstance());
    bubble->InitialSettings();
    // Hands over the tool's own position, not the finger's, which is why the tool must stay at the
    // origin.
    bubble->TargetBody(Owner().Position2D(), "Bolle");
}

}  // namespace ringlets
