/*
 * Answers `evChangeCloth` by dressing the skeleton in the bundle that the event carries. For each
 * hook it picks the body or arm piece, makes an attachment from it shaped like the rig's own, and
 * passes that to `target`, which shows it. Attachments are kept, so putting on the same dress
 * again builds nothing new.
 */
#include "game/character/dress/ClothMixMatch.h"

#include "game/common/EventGame.h"

namespace ringlets {

void ClothMixMatch::EquipHook::Describe(Fields& fields) {
    fields("type", type);
    fields("slot", slot);
    fields("templateSkin", templateSkin);
    fields("templateAttachment", templateAttachment);
}

void ClothMixMatch::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("sourceMaterial", sourceMaterial);
    fields("equippables", equippables);
    fields("target", target);
}

void ClothMixMatch::Register() {
    Listen(EventGame::evChangeCloth);
}

void ClothMixMatch::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) {
    const auto bundle = param.As<ClothAssetBundle>();
    // Both pieces are dereferenced whatever the hooks are, so a dress needs a body and an arm.
    Equip(*bundle->Body, *bundle->Arm);
}

void ClothMixMatch::Equip(const ClothAsset& assetBody, const ClothAsset& assetArm) {
    for (const EquipHook& hook : equippables) {
        const ClothAsset& asset = hook.type == ClothType::Body ? assetBody : assetArm;
        const int slot = SkeletonData().SlotIndex(hook.slot);
        target->Equip(
            slot, hook.templateAttachment,
            GenerateAttachmentFromEquipAsset(asset, slot, hook.templateSkin, hook.templateAttachment));
    }
}

AttachmentPtr ClothMixMatch::GenerateAttachmentFromEquipAsset(const ClothAsset& asset, int slotIndex,
                                                              std::string_view templateSkinName,
                                                              std::string_view templateAttachmentName) {
    // The key joins piece and slot: a piece named "Robe" on slot 12 is kept as "Robe_12". This is
    // why names must be unique among dresses. The lookup adds an empty entry when there is none,
    // and the reference lets the last line fill it.
    AttachmentPtr& cached = cachedAttachments[Concat(asset.Name(), "_", slotIndex)];
    if (cached) return cached;
    const auto skin = SkeletonData().FindSkin(templateSkinName);
    const Attachment* pattern = skin ? skin->Find(slotIndex, templateAttachmentName) : nullptr;
    // The entry stays empty when this throws, so the next call tries again.
    if (!pattern)
        throw Error{Concat("the skin \"", templateSkinName, "\" has no \"", templateAttachmentName,
                           "\" for a dress to replace")};
    return cached = pattern->Remapped(asset.sprite, sourceMaterial);
}

}  // namespace ringlets
