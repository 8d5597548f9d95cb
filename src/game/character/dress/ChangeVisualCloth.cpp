/*
 * Keeps one skin, `equipsSkin`, which starts as a copy of the template skin's entries and then has
 * single attachments replaced by `Equip`. Each change ends in `Wear`, which sets the skin on the
 * figure and refreshes the attachments.
 */
#include "game/character/dress/ChangeVisualCloth.h"

namespace ringlets {

void ChangeVisualCloth::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("skeletonAnimation", skeletonAnimation);
    fields("templateSkinName", templateSkinName);
}

void ChangeVisualCloth::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    AppendRigSkin(*equipsSkin, templateSkinName);
    Wear(equipsSkin);
}

void ChangeVisualCloth::Equip(int slotIndex, std::string_view attachmentName, AttachmentPtr attachment) {
    equipsSkin->Set(slotIndex, attachmentName, std::move(attachment));
    Wear(equipsSkin);
}

void ChangeVisualCloth::RefreshSkeletonAttachments() {
    skeletonAnimation->Refresh();
}

// Builds a separate skin and leaves `equipsSkin` as it was. A later `Equip` therefore puts
// `equipsSkin` back on, and the joined skin has to be made again.
void ChangeVisualCloth::OptimizeSkin() {
    auto collectedSkin = std::make_shared<Skin>("Collected skin");
    AppendRigSkin(*collectedSkin, kDefaultSkin);
    collectedSkin->Append(*equipsSkin);
    Wear(std::move(collectedSkin));
}

void ChangeVisualCloth::Wear(std::shared_ptr<const Skin> skin) {
    skeletonAnimation->Figure().SetSkin(std::move(skin));
    RefreshSkeletonAttachments();
}

void ChangeVisualCloth::AppendRigSkin(Skin& skin, std::string_view name) const {
    // A name that the rig does not have adds nothing and raises no error.
    if (const auto source = skeletonAnimation->Figure().Data().FindSkin(name)) skin.Append(*source);
}

}  // namespace ringlets
