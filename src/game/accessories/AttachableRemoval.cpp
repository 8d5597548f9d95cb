/*
 * Gathers candidates into removables, collects those near the tool in toRemove as it moves, and
 * hands that list to whichever removal a subclass calls.
 */
#include "game/accessories/AttachableRemoval.h"

#include "game/accessories/AttachableObject.h"
#include "game/accessories/DraggableGenerator.h"

namespace ringlets {

void AttachableRemoval::OnFirstFrame() {
    HairTool::OnFirstFrame();
    RefreshRemovables();
}

void AttachableRemoval::RefreshRemovables() {
    removables = FindComponents<AttachableObject>();
    // A dispenser that lost its item this way would stay empty.
    std::erase_if(removables, [](const Ref<AttachableObject>& each) {
        return each->Owner().GetComponentInParent<DraggableGenerator>() != nullptr;
    });
}

void AttachableRemoval::AttachableSelection(Vec2 position, float reach) {
    for (const auto& each : removables) {
        // An accessory may have been destroyed since the last refresh, which leaves an empty
        // reference here.
        if (each && Distance2D(each->Owner().Position2D(), position) <= reach) toRemove.push_back(each);
    }
}

// Drops references that died since the selection, then strikes the taken ones from removables so
// that a later move cannot select them again.
std::vector<Ref<AttachableObject>> AttachableRemoval::TakeSelection() {
    std::erase(toRemove, nullptr);
    for (const auto& each : toRemove) std::erase(removables, each);
    return std::exchange(toRemove, {});
}

void AttachableRemoval::RemoveWithPush(bool noBubble) {
    for (const auto& each : TakeSelection())
        noBubble && each->IsBubble() ? each->DestroyMe() : each->PushAway();
}

void AttachableRemoval::NormalRemove() {
    for (const auto& each : TakeSelection()) each->DestroyMe();
}

}  // namespace ringlets
