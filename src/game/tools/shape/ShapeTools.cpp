#include "game/tools/shape/ShapeTools.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void ShapeTool::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("singleSoundHandler", singleSoundHandler);
}

void ShapeTool::Register() {
    StrandTool::Register();
    Listen(HitFeedback().hit);
}

void ShapeTool::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                        const Param& param) {
    StrandTool::OnEvent(event, tag, sender, param);
    const auto [hit, minDelay, maxDelay] = HitFeedback();
    if (event == hit) HairSoundFilter(minDelay, maxDelay, HitSound()->GetInstance());
}

void HairToolSmooth::Describe(Fields& fields) {
    ShapeTool::Describe(fields);
    fields("Audio", Audio);
    fields("startStopSoundHandler", startStopSoundHandler);
}

bool HairToolSmooth::BeganActions(const MyTouch& t) {
    if (!ShapeTool::BeganActions(t)) return false;
    startStopSoundHandler->PlaySound();
    return true;
}

void HairToolSmooth::EndActions(const MyTouch& t) {
    ShapeTool::EndActions(t);
    startStopSoundHandler->StopSound();
}

Ref<SingleSoundHandler> HairToolSmooth::HitSound() const {
    return Audio.at(RandomRange(0, static_cast<int>(Audio.size()) - 1));
}

}  // namespace ringlets
