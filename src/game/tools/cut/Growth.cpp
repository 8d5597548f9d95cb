#include "game/tools/cut/Growth.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void HairToolGrowth::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("startStopSoundHandler", startStopSoundHandler);
    fields("singleSoundHandler", singleSoundHandler);
}

void HairToolGrowth::Register() {
    StrandTool::Register();
    Listen(EventGame::evHairGrowth, EventGame::evHairGrowthFromBase);
}

void HairToolGrowth::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                             const Param& param) {
    StrandTool::OnEvent(event, tag, sender, param);
    if (event == EventGame::evHairGrowth && !std::exchange(LoopSoundOn, true))
        singleSoundHandler->PlaySound();
    if (event == EventGame::evHairGrowthFromBase) HairSoundFilter(1.5f, 2, singleSoundHandler->GetInstance());
}

bool HairToolGrowth::BeganActions(const MyTouch& t) {
    if (!StrandTool::BeganActions(t)) return false;
    startStopSoundHandler->PlaySound();
    head->StartGrowth(CurrentAim().list);
    return true;
}

void HairToolGrowth::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    head->ApplyGrowth(list, currentPosition, reach);
}

void HairToolGrowth::EndActions(const MyTouch& t) {
    startStopSoundHandler->StopSound();
    StrandTool::EndActions(t);
    if (head) head->StopGrowth(CurrentAim().list);
    singleSoundHandler->StopSound();
    LoopSoundOn = false;
}

}  // namespace ringlets
