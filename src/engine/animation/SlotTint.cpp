/*
 * Looks up the slot and the sprite renderer once, on creation, then copies the colour at each late
 * update; the figure shows it from its next Apply.
 */
#include "engine/animation/SlotTint.h"

namespace ringlets {

void SlotTint::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("slot", slot);
}

void SlotTint::OnCreate() {
    source = Owner().GetComponent<SpriteRenderer>();
    slotIndex = skeleton->Figure().Data().SlotIndex(slot);
}

void SlotTint::OnLateUpdate() {
    skeleton->Figure().SetSlotColor(slotIndex, source->color);
}

}  // namespace ringlets
