#pragma once

#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/character/save/CharacterFileLoader.h"

namespace ringlets {

/// One hanging photo. Its first child is the frame, its second the highlight of a new photo.
class SingleGalleryElement final : public OrluxBehaviour {
public:
    /// Shows an entry of the index; answers whether it is the character that has just been saved.
    bool SetData(const CharacterFileStructure& data);
    /// Asks for the photo to be opened, if there is one.
    void SendEvent() const;
    static std::shared_ptr<Sprite> LoadSprite(const Path& path);

private:
    CharacterData cData;
};

}  // namespace ringlets
