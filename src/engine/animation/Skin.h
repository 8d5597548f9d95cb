#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"

namespace ringlets {

class Material;
struct Sprite;

/// A sprite that a slot can show, placed on the slot's bone.
struct Attachment {
    std::shared_ptr<Sprite> sprite;
    Placement placement;
    std::shared_ptr<Material> material;  // the skeleton's when empty

    /// A copy, in the same place, that shows another sprite.
    std::shared_ptr<const Attachment> Remapped(std::shared_ptr<Sprite> newSprite,
                                               std::shared_ptr<Material> newMaterial) const;
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

/// Attachments by slot and name.
class Skin {
public:
    explicit Skin(std::string name) : name{std::move(name)} {}

    const std::string& Name() const { return name; }
    /// Null when the skin has none.
    const Attachment* Find(int slot, std::string_view attachmentName) const;
    void Set(int slot, std::string_view attachmentName, AttachmentPtr attachment);
    /// Takes over every attachment of `other`, in place of its own of the same slot and name.
    void Append(const Skin& other);
    void Clear() { slots.clear(); }

private:
    std::string name;
    std::vector<std::map<std::string, AttachmentPtr, std::less<>>> slots;
};

}  // namespace ringlets
