#pragma once

#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Gives the skeleton a skin of its own, in which dresses replace the everyday clothes.
class ChangeVisualCloth final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Equip(int slotIndex, std::string_view attachmentName, AttachmentPtr attachment);
    void RefreshSkeletonAttachments();
    /// Joins the default skin and the dress into one skin. The sprites stay in their atlases.
    void OptimizeSkin();

    Ref<SkeletonAnimation> skeletonAnimation;

private:
    void Wear(std::shared_ptr<const Skin> skin);
    void AppendRigSkin(Skin& skin, std::string_view name) const;

    std::string templateSkinName;
    std::shared_ptr<Skin> equipsSkin = std::make_shared<Skin>("Equips");
};

}  // namespace ringlets
