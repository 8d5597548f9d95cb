/*
 * Keeps attachments in one map per slot and shares them by pointer, so appending a skin copies no
 * attachment.
 */
#include "engine/animation/Skin.h"

#include <utility>

namespace ringlets {

AttachmentPtr Attachment::Remapped(std::shared_ptr<Sprite> newSprite,
                                   std::shared_ptr<Material> newMaterial) const {
    // The old material is not carried over: an empty newMaterial leaves the copy without one.
    return std::make_shared<Attachment>(Attachment{std::move(newSprite), placement, std::move(newMaterial)});
}

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    // The list reaches only to the highest slot set so far, so a later index has no attachment.
    if (slot >= std::ssize(slots)) return nullptr;
    const auto found = slots[slot].find(attachmentName);
    return found == slots[slot].end() ? nullptr : found->second.get();
}

void Skin::Set(int slot, std::string_view attachmentName, AttachmentPtr attachment) {
    if (slot >= std::ssize(slots)) slots.resize(slot + 1);
    slots[slot][std::string{attachmentName}] = std::move(attachment);
}

void Skin::Append(const Skin& other) {
    for (int slot = 0; slot < std::ssize(other.slots); ++slot) {
        for (const auto& [attachmentName, attachment] : other.slots[slot])
            Set(slot, attachmentName, attachment);
    }
}

}  // namespace ringlets
