#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/character/dress/ChangeVisualCloth.h"
#include "game/character/dress/ClothAssetBundle.h"

namespace ringlets {

/// Puts a dress's sprites on the slots of the character's skeleton that it has hooks for.
class ClothMixMatch final : public OrluxBehaviour, public IListener {
public:
    /// A slot that takes one piece of a dress, in the place of an attachment of the rig.
    struct EquipHook {
        void Describe(Fields& fields);

        ClothType type = ClothType::Body;
        std::string slot;
        std::string templateSkin{kDefaultSkin};
        std::string templateAttachment;
    };

    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) override;

    void Equip(const ClothAsset& assetBody, const ClothAsset& assetArm);
    AttachmentPtr GenerateAttachmentFromEquipAsset(const ClothAsset& asset, int slotIndex,
                                                   std::string_view templateSkinName,
                                                   std::string_view templateAttachmentName);
    void Done() { target->OptimizeSkin(); }

private:
    const Rig& SkeletonData() const { return target->skeletonAnimation->Figure().Data(); }

    std::shared_ptr<Material> sourceMaterial;
    std::vector<EquipHook> equippables;
    Ref<ChangeVisualCloth> target;
    std::map<std::string, AttachmentPtr> cachedAttachments;
};

}  // namespace ringlets
