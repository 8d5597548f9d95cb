/*
 * Starts growth on the aimed strands, applies it on each move and stops it when the stroke ends.
 * The aim is virtual, so the moustache version changes only the strands and the reach.
 */
#include "game/tools/cut/Growth.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void HairToolGrowth::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("startStopSoundHandler", strokeLoop);
    fields("singleSoundHandler", hitSound);
}

void HairToolGrowth::Register() {
    StrandTool::Register();
    Listen(EventGame::evHairGrowth);
}

void HairToolGrowth::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                             const Param& param) {
    StrandTool::OnEvent(event, tag, sender, param);
    // The exchange returns the old flag and sets it, so the first growth event of a stroke plays
    // the sound and later ones do not. The end of the stroke clears it.
    if (event == EventGame::evHairGrowth && !std::exchange(LoopSoundOn, true)) hitSound->PlaySound();
}

bool HairToolGrowth::BeganActions(const MyTouch& t) {
    if (!StrandTool::BeganActions(t)) return false;
    head->StartGrowth(CurrentAim().list);
    return true;
}

void HairToolGrowth::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    head->ApplyGrowth(list, currentPosition, reach);
}

void HairToolGrowth::EndActions(const MyTouch& t) {
    StrandTool::EndActions(t);
    if (head) head->StopGrowth(CurrentAim().list);
    hitSound->StopSound();
    LoopSoundOn = false;
}

}  // namespace ringlets
