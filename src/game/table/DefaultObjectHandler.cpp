/*
 * Keeps the chosen tool and the slot lights in step with the scrolling table. A scroll event
 * brings the index of a slot; if it is new, Choose instantiates that slot's tool and moves the
 * light, and then evChangeSlot tells the others. Initialization is false until the first change
 * has been made, which keeps that one silent.
 */
#include "game/table/DefaultObjectHandler.h"

#include "game/common/sound/SoundHandlers.h"
#include "game/table/TableWidgets.h"
#include "game/tools/buttons/ButtonTool.h"

namespace ringlets {

void DefaultObjectHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("soundHandler", soundHandler);
    fields("DefaultObjectsPerIndex", DefaultObjectsPerIndex);
    fields("FakeButton", FakeButton);
    fields("Palline", Palline);
}

void DefaultObjectHandler::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Remembered without being lit, so that the first change has a light to stop.
    currentPallina = LightOf(0);
}

void DefaultObjectHandler::Register() {
    Listen(ScrollMenuComponent::evMovementScroll);
}

void DefaultObjectHandler::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) {
    // Slot 0 is the current one from the start, so an event for it does nothing until another slot
    // has been chosen.
    if (param.Get<int>() == currentIndex) return;
    currentIndex = param.Get<int>();
    NextDefaultObject();
    // The flag is raised after the tool was chosen, so InstantiateMe gets false on the first
    // change and true from then on.
    if (std::exchange(Initialization, true)) soundHandler->PlaySound();
    Post(EventGame::evChangeSlot, currentIndex);
}

void DefaultObjectHandler::NextDefaultObject() {
    // A slot without a tool keeps the previous tool and light, yet evChangeSlot is still posted
    // for it.
    if (currentIndex >= 0 && currentIndex < std::ssize(DefaultObjectsPerIndex))
        Choose(*DefaultObjectsPerIndex[currentIndex]);
}

void DefaultObjectHandler::SetFakeButton() {
    // The slot does not change, so its light is stopped and lit again.
    Choose(*FakeButton);
}

void DefaultObjectHandler::Choose(ButtonTool& button) {
    button.InstantiateMe(Initialization);
    if (currentPallina) currentPallina->Stop();
    currentPallina = LightOf(currentIndex);
    if (currentPallina) currentPallina->Activate();
}

Ref<LittleSlotBall> DefaultObjectHandler::LightOf(int slot) const {
    // There may be fewer lights than tools: with three lights, slot 3 yields none, and Choose then
    // lights nothing.
    return slot >= 0 && slot < std::ssize(Palline) ? Palline[slot] : Ref<LittleSlotBall>{};
}

}  // namespace ringlets
