/*
 * Shaves with two tools that pass the aimed strands, position and reach to the head on each move.
 * At the end of a stroke the blade unlocks the cut, while the razor stops its hit sound.
 */
#include "game/tools/cut/Shavers.h"

#include "engine/animation/ParticleSystem.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void HairToolBlade::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("smallHair", smallHair);
    fields("shavedHair", shavedHair);
    fields("soundHandler", hitSound);
}

void HairToolBlade::MoveActions(const MyTouch&) {
    // The aim is virtual, so the moustache blade needs no move method of its own.
    const auto [list, reach] = CurrentAim();
    head->ApplyBlade(list, currentPosition, reach, smallHair, shavedHair, false);
}

void HairToolBlade::EndActions(const MyTouch& t) {
    StrandTool::EndActions(t);
    // The head may be absent when a stroke ends, though a move needs it.
    if (head) head->UnlockCut();
}

void HairToolRazor::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("smallHair", smallHair);
    fields("startStopSoundHandler", strokeLoop);
    fields("singleSoundHandler", hitSound);
}

void HairToolRazor::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    head->ApplyRazor(list, currentPosition, reach, smallHair);
}

void HairToolRazor::EndActions(const MyTouch& t) {
    StrandTool::EndActions(t);
    hitSound->StopSound();
}

}  // namespace ringlets
