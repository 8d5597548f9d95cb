/*
 * Carries a tool's stroke from the first touch to its moves, and finds the head and face that it
 * works on. A stroke begins only if the gate agrees and a head is known. Each move then sets
 * `currentPosition` and `delta` before it calls `MoveActions`, where the tool does its work. The
 * class also thins out hit sounds that would otherwise pile up.
 */
#include "game/tools/HairTool.h"

#include "game/character/face/FaceBehaviour.h"
#include "game/hair/HairHead.h"

namespace ringlets {

void HairTool::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("Distance", Distance);
}

void HairTool::OnCreate() {
    TouchParent::OnCreate();
    InitializeData(false);
}

void HairTool::Register() {
    TouchParent::Register();
    Listen(EventGame::evStart);
}

void HairTool::Unregister() {
    TouchParent::Unregister();
    // Dropping the head makes the next `InitializeData` search for it again, even without force.
    head = nullptr;
}

void HairTool::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // Derived tools pass their own events through here as well, hence the test. A head that was
    // not there at creation gets another chance at this point.
    if (event == EventGame::evStart) InitializeData(false);
}

void HairTool::InitializeData(bool forceInitialization) {
    if (!head || forceInitialization) head = FindComponent<HairHead>();
    // Without a head the search for the face waits too, and a later call tries both again.
    if (!head && !forceInitialization) return;
    if (!face || forceInitialization) {
        face = FindComponent<FaceBehaviour>();
        FaceElems = face ? face->GetFaceElements() : std::vector<Ref<SingleFaceElement>>{};
    }
    if (head.IsExactly<HairHeadAnimal>()) DoBeard = true;
}

bool HairTool::BeganActions(const MyTouch& t) {
    if (!Evaluate() || !head) return false;
    Post(EventGame::evToolStart, this);
    ResetPosition(t);
    // Both positions start at the finger, so the first move does not count the way from the last
    // stroke.
    currentPosition = previousPosition = WorldPoint(t);
    return true;
}

void HairTool::ResetPosition(const MyTouch& t) {
    TouchParent::ResetPosition(t);
    previousPosition = initialTouchPosition;
}

void HairTool::TouchMoved(const MyTouch& t) {
    if (DiscardTouch || !head) return;
    if (heldTouch) heldTouch = t;
    currentPosition = {Vec2{WorldPoint(t)}, 0};
    delta = currentPosition - previousPosition;
    MoveActions(t);
    // This has to follow `MoveActions`, which can still read where the finger came from.
    previousPosition = currentPosition;
}

std::optional<Vec2> HairTool::StrokePoint() const {
    return heldTouch && !DiscardTouch ? std::optional{Vec2{WorldPoint(*heldTouch)}} : std::nullopt;
}

bool HairTool::RemoveFaceElements() {
    bool hasRemoved = false;
    // Every element is asked, even after one has answered yes, so that all within reach fade
    // together.
    for (const auto& element : FaceElems)
        hasRemoved |= element->CheckAndRemove(Distance, currentPosition.x, currentPosition.y);
    return hasRemoved;
}

void HairTool::HairSoundFilter(float minDelay, float maxDelay, const SoundInstance& sound) {
    // A pending repeat swallows the hits that come meanwhile. With delays of 0.2 to 0.4, hits at 0
    // and 0.1 seconds sound at once and then once more at some moment between 0.2 and 0.4.
    if (RefAudioFilter) return;
    sound.Start();
    RefAudioFilter = Start(ReproduceHairSound(sound, minDelay, maxDelay));
}

// The sound is taken by value because the routine outlives the call that started it.
Routine HairTool::ReproduceHairSound(SoundInstance sound, float minDelay, float maxDelay) {
    co_await Seconds(TheRandom().Range(minDelay, maxDelay));
    sound.Start();
}

}  // namespace ringlets
