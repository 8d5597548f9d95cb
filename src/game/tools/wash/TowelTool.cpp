/*
 * Applies a towel to the hair while a finger moves, and removes accessories and face elements on
 * the way. Hair updates are switched on when a touch is accepted and off when it ends.
 */
#include "game/tools/wash/TowelTool.h"

#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairHead.h"

namespace ringlets {

void TowelTool::Describe(Fields& fields) {
    AttachableRemoval::Describe(fields);
    fields("VelocityMagnitude", VelocityMagnitude);
    fields("singleSoundHandler", singleSoundHandler);
}

bool TowelTool::BeganActions(const MyTouch& t) {
    // A touch that the base refuses must not switch hair updates on.
    if (!AttachableRemoval::BeganActions(t)) return false;
    Post(EventGame::evEnableHairUpdate);
    return true;
}

void TowelTool::MoveActions(const MyTouch& t) {
    AttachableRemoval::MoveActions(t);
    RemoveWithPush(true);
    // The rubbing sound is asked for only when the towel reports an effect, so moving it elsewhere
    // adds none.
    if (head->ApplyTowel(HairListType::ALL, currentPosition, Distance, delta, VelocityMagnitude)) {
        HairSoundFilter(0.2f, 0.4f, singleSoundHandler->GetInstance());
    }
    RemoveFaceElements();
}

void TowelTool::EndActions(const MyTouch&) {
    Post(EventGame::evDisableHairUpdate);
    StopFilter();
}

}  // namespace ringlets
