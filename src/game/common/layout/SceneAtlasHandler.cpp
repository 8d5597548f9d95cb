/*
 * Looks a sprite up by name in the atlases that lowDef selects, and keeps the first handler
 * created as the shared instance.
 */
#include "game/common/layout/SceneAtlasHandler.h"

namespace ringlets {

void SceneAtlasHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("LowDefinition", LowDefinition);
    fields("HighDefinition", HighDefinition);
    fields("lowDef", lowDef);
}

void SceneAtlasHandler::OnCreate() {
    if (!Instance()) Instance() = this;
}

std::shared_ptr<Sprite> SceneAtlasHandler::AskForCorrectSprite(std::string_view spriteName) const {
    // List order decides: an atlas that is missing or lacks the sprite is passed over.
    for (const std::string& name : lowDef ? LowDefinition : HighDefinition) {
        const auto atlas = SpriteAtlas::Load(name);
        if (auto sprite = atlas ? atlas->GetSprite(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

}  // namespace ringlets
