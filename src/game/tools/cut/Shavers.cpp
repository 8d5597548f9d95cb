#include "game/tools/cut/Shavers.h"

#include "engine/animation/ParticleSystem.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void HairToolBlade::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("smallHair", smallHair);
    fields("shavedHair", shavedHair);
    fields("soundHandler", soundHandler);
}

void HairToolBlade::Register() {
    StrandTool::Register();
    Listen(EventGame::evHairBlade);
}

void HairToolBlade::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                            const Param& param) {
    StrandTool::OnEvent(event, tag, sender, param);
    if (event == EventGame::evHairBlade) HairSoundFilter(0.15f, 0.25f, soundHandler->GetInstance());
}

void HairToolBlade::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    head->ApplyBlade(list, currentPosition, reach, smallHair, shavedHair, false);
}

void HairToolBlade::EndActions(const MyTouch& t) {
    StrandTool::EndActions(t);
    if (head) head->UnlockCut();
}

void HairToolRazor::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("smallHair", smallHair);
    fields("startStopSoundHandler", startStopSoundHandler);
    fields("singleSoundHandler", singleSoundHandler);
}

void HairToolRazor::Register() {
    StrandTool::Register();
    Listen(EventGame::evHairRazor);
}

void HairToolRazor::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                            const Param& param) {
    StrandTool::OnEvent(event, tag, sender, param);
    if (event == EventGame::evHairRazor) HairSoundFilter(0.05f, 0.15f, singleSoundHandler->GetInstance());
}

bool HairToolRazor::BeganActions(const MyTouch& t) {
    if (!StrandTool::BeganActions(t)) return false;
    startStopSoundHandler->PlaySound();
    return true;
}

void HairToolRazor::MoveActions(const MyTouch&) {
    const auto [list, reach] = CurrentAim();
    head->ApplyRazor(list, currentPosition, reach, smallHair);
}

void HairToolRazor::EndActions(const MyTouch& t) {
    startStopSoundHandler->StopSound();
    StrandTool::EndActions(t);
    singleSoundHandler->StopSound();
}

}  // namespace ringlets
