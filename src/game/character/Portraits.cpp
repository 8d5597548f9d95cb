/*
 * Builds a sprite path from the folder, the prefab's name and a suffix for the occasion, and loads
 * it.
 */
#include "game/character/Portraits.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {
constexpr char kFolder[] = "portraits/";
}  // namespace

std::shared_ptr<Sprite> EverydayPortrait(std::string_view prefabName) {
    // Just one character has a festive portrait, so the others keep the plain suffix at Christmas
    // too.
    const bool isFestive = Constants::IS_CHRISTMAS() && prefabName == Constants::PREFAB_CHIRURGO;
    return Sprite::Load(Concat(kFolder, prefabName, isFestive ? "_OGGI_xmas" : "_OGGI"));
}

std::shared_ptr<Sprite> CircusPortrait(std::string_view prefabName) {
    return Sprite::Load(Concat(kFolder, prefabName, "_CIRCO"));
}

}  // namespace ringlets
