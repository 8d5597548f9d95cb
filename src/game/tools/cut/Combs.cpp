/*
 * Hands the head the finger's movement on each move, together with the strands to comb and the
 * reach around the current position.
 */
#include "game/tools/cut/Combs.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float kFurReach = 1.5f;
constexpr float kFurVelocity = 60;

}  // namespace

void HairToolComb::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("VelocityMagnitude", VelocityMagnitude);
    fields("soundHandler", hitSound);
}

void HairToolComb::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    // The sound depends on the result, so a move for which the head reports false stays silent.
    if (head->ApplyComb(list, currentPosition, reach, delta, VelocityMagnitude, false)) {
        HairSoundFilter(0.4f, 0.5f, hitSound->GetInstance());
    }
}

void MustacheToolComb::MoveActions(const MyTouch&) {
    const auto [list, reach] = MoustacheOrFur(kFurReach);
    // Fur gets a fixed 60, whatever magnitude was described.
    head->ApplyComb(list, currentPosition, reach, delta, DoBeard ? kFurVelocity : VelocityMagnitude, true);
}

}  // namespace ringlets
