/*
 * Shows one saved character as a hanging photo. SetData keeps the entry's character, loads its
 * thumbnail and picks the animation; SendEvent later posts that character, provided a sprite was
 * loaded.
 */
#include "game/scenes/gallery/SingleGalleryElement.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/EventGame.h"
#include "game/scenes/photo/PhotoFiles.h"

namespace ringlets {

bool SingleGalleryElement::SetData(const CharacterFileStructure& data) {
    cData = data.cData;
    const auto photo = LoadSprite(Path{TheFiles().DataFolder()} / data.ImageName);
    GetComponent<SpriteRenderer>()->sprite = photo;
    if (photo) Owner().Child(0).GetComponent<SpriteRenderer>()->color.a = 1;

    const auto holder = CharacterDataHandler::Instance();
    // An entry is new when its image name matches the one made from the holder's file name;
    // without a character in the holder, none is.
    const bool isNew = holder->GetCharacter() && data.ImageName == PhotoName(holder->GetFilename());
    if (isNew) {
        GetComponent<Animator>()->SetTrigger("enable_with_fade");
        Owner().Child(1).SetActive(true);
        // Flushed last, because the comparison above needs the file name.
        holder->FlushData();
    } else if (photo) {
        GetComponent<Animator>()->SetTrigger("enable_without_fade");
    }
    return isNew;
}

void SingleGalleryElement::SendEvent() const {
    if (GetComponent<SpriteRenderer>()->sprite) Post(EventGame::evClickPhotoGallery, cData);
}

std::shared_ptr<Sprite> SingleGalleryElement::LoadSprite(const Path& path) {
    constexpr float kWidth = 4;  // world units
    return PhotoThumbnail(path, kWidth);
}

}  // namespace ringlets
