/*
 * Redraws named slots in the figure's current pose with this renderer's own material, passing over
 * any set on the slot or its attachment. The names are looked up at each draw, and a slot without
 * a sprite is skipped.
 */
#include "engine/animation/SlotOverlay.h"

#include "engine/render/DrawList.h"

namespace ringlets {

void SlotOverlay::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("skeleton", skeleton);
    fields("slots", slots);
}

void SlotOverlay::Submit(DrawList& list) {
    const Skeleton& figure = skeleton->Figure();
    for (const std::string& name : slots) {
        const int slot = figure.Data().SlotIndex(name);
        const Attachment* shown = figure.ShownAttachment(slot);
        if (!shown || !shown->sprite) continue;
        list.SetMaterial(SharedMaterial().get());
        list.SetTransform(skeleton->BoneToWorld(figure.Data().slots[slot].bone) * shown->placement.Matrix());
        list.AddSprite(*shown->sprite, figure.ShownColor(slot) * skeleton->color);
    }
}

}  // namespace ringlets
