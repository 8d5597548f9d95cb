/*
 * On the first frame, looks up slots by name in the rig of the skeleton on the same object, and
 * gives them their own materials.
 */
#include "game/character/SkeletonMaterialSwitcher.h"

#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

void SkeletonMaterialSwitcher::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("NewMaterialFace", NewMaterialFace);
    fields("NewMaterialCheeks", NewMaterialCheeks);
    fields("slotNameFace", slotNameFace);
    fields("slotNameCheeks", slotNameCheeks);
}

void SkeletonMaterialSwitcher::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Skeleton& figure = GetComponent<SkeletonAnimation>()->Figure();
    figure.SetSlotMaterial(figure.Data().SlotIndex(slotNameFace), NewMaterialFace);
    // The cheeks are optional: an empty slot name leaves their material as it was.
    if (!slotNameCheeks.empty())
        figure.SetSlotMaterial(figure.Data().SlotIndex(slotNameCheeks), NewMaterialCheeks);
}

}  // namespace ringlets
