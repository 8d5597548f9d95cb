/*
 * Counts how often the comb hits strands in one stroke and lets the lice out when the count is
 * high enough. BeganActions resets the count, MoveActions combs upper and lower hair, and
 * EndPowder closes the stroke for both TouchEnded and Discard. OnUpdate runs apart from the touch:
 * it watches the generator's particles and adds the sounds.
 */
#include "game/tools/wash/HairLiceRemovalTool.h"

#include "engine/animation/ParticleSystem.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

// Each move counts every strand it hits: with 20 strands under the comb, 50 moves give 1000, and
// the 51st passes the mark.
constexpr int COUNTER_THRESHOLD = 1001;  // hits
constexpr float kLiceRate = 3;           // a second
constexpr float kPowderDepth = -30;
constexpr float kMinVoiceDelay = 0.1f, kMaxVoiceDelay = 0.4f;  // seconds

}  // namespace

void HairLiceRemovalTool::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("LicePowder", LicePowder);
    fields("LiceGenerator", LiceGenerator);
    fields("AudioPop", AudioPop);
    fields("AudioVoice", AudioVoice);
    fields("singleSoundHandler", singleSoundHandler);
}

void HairLiceRemovalTool::OnUpdate() {
    const int count = LiceGenerator->ParticleCount();
    // The new count is stored even when nothing is played, so a fall is remembered: 3, 2, 3 pops
    // again at the last step. Several particles born between two updates make one pop.
    if (count <= std::exchange(numberOfParticles, count)) return;
    AudioPop->PlaySound();
    // While filterOn holds a waiting voice, further pops do not start another.
    if (!filterOn) filterOn = Start(PlayVoiceWithFilter());
}

Routine HairLiceRemovalTool::PlayVoiceWithFilter() {
    co_await Seconds(RandomRange(kMinVoiceDelay, kMaxVoiceDelay));
    AudioVoice->PlaySound();
}

bool HairLiceRemovalTool::BeganActions(const MyTouch& t) {
    if (!HairTool::BeganActions(t)) return false;
    counter = 0;
    HasShownLice = false;
    PlacePowder();
    if (LicePowder) LicePowder->Play();
    return true;
}

void HairLiceRemovalTool::MoveActions(const MyTouch&) {
    PlacePowder();
    Comb(head->GetUpperHair(), false);
    Comb(head->GetLowerHair(), true);
    // The flag is set in the same step that tests it, so the generator starts once a stroke. Below
    // the threshold the exchange is not reached and the flag stays false.
    if (counter >= COUNTER_THRESHOLD && !std::exchange(HasShownLice, true)) ActivateGenerator();
}

void HairLiceRemovalTool::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    EndPowder();
}

void HairLiceRemovalTool::Discard() {
    HairTool::Discard();
    EndPowder();
}

void HairLiceRemovalTool::PlacePowder() const {
    if (LicePowder) LicePowder->Owner().SetPosition({Vec2{currentPosition}, kPowderDepth});
}

void HairLiceRemovalTool::Comb(std::span<const Ref<HairObject>> strands, bool behind) {
    for (const auto& strand : strands) {
        if (!strand->LiceRemoval(currentPosition, Distance, behind)) continue;
        ++counter;
        HairSoundFilter(0.2f, 0.4f, singleSoundHandler->GetInstance());
    }
}

void HairLiceRemovalTool::ActivateGenerator() {
    LiceGenerator->rate = kLiceRate;
    LiceGenerator->Play();
}

void HairLiceRemovalTool::EndPowder() {
    if (LicePowder) {
        LicePowder->Clear();
        LicePowder->Stop();
    }
    // LiceHandler takes one off its count for this event, so a stroke that brought out no lice
    // must not post it.
    if (HasShownLice) Post(EventGame::evLiceRemoved);
    StopFilter();
}

}  // namespace ringlets
