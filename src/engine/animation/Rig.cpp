/*
 * Finds the parts of a rig by name, searching each list from the front, so the first of two equal
 * names wins. Bones, slots and animations must exist, while a skin may be missing.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

// The index is also the part's place in a `Pose`, which keeps the rig's order. `kind` serves only
// the error message.
template <class Item>
int IndexByName(const Rig& rig, const std::vector<Item>& items, std::string_view kind,
                std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [name](const Item& item) { return item.name == name; });
    if (found == items.end()) throw Error{Concat("the rig ", rig.path, " has no ", kind, " \"", name, "\"")};
    return static_cast<int>(found - items.begin());
}

}  // namespace

int Rig::BoneIndex(std::string_view name) const {
    return IndexByName(*this, bones, "bone", name);
}
int Rig::SlotIndex(std::string_view name) const {
    return IndexByName(*this, slots, "slot", name);
}

// The reference points into `animations`, so it lasts only as long as the rig and that list stay
// unchanged.
const RigAnimation& Rig::Animation(std::string_view name) const {
    return animations[IndexByName(*this, animations, "animation", name)];
}

std::shared_ptr<const Skin> Rig::FindSkin(std::string_view name) const {
    const auto found =
        std::find_if(skins.begin(), skins.end(), [name](const auto& skin) { return skin->Name() == name; });
    return found == skins.end() ? nullptr : *found;
}

}  // namespace ringlets
