/*
 * Wraps a tool's stroke in the events that switch the hair update on and off, and plays its
 * sounds. Derived tools name their hit event and delays through `HitFeedback`, and hits then go
 * through the sound filter of `HairTool`.
 */
#include "game/tools/StrandTool.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void StrandTool::Register() {
    HairTool::Register();
    // The event is listened for only as named here, so `HitFeedback` must go on naming the same
    // one. A tool that names one also needs a `HitSound`.
    if (const EventBase hit = HitFeedback().hit) Listen(hit);
}

void StrandTool::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                         const Param& param) {
    HairTool::OnEvent(event, tag, sender, param);
    const auto [hit, minDelay, maxDelay] = HitFeedback();
    if (event == hit) HairSoundFilter(minDelay, maxDelay, HitSound()->GetInstance());
}

bool StrandTool::BeganActions(const MyTouch& t) {
    // A refused stroke must not wake the hair, so the base decides first.
    if (!HairTool::BeganActions(t)) return false;
    Post(EventGame::evEnableHairUpdate);
    if (strokeLoop) strokeLoop->PlaySound();
    return true;
}

void StrandTool::EndActions(const MyTouch&) {
    if (strokeLoop) strokeLoop->StopSound();
    Post(EventGame::evDisableHairUpdate);
    // Cancels a repeat that is still waiting, so no hit sounds after the stroke.
    StopFilter();
}

}  // namespace ringlets
