/*
 * Turns photo names into paths, and photo bytes or files into sprites. A failed read becomes empty
 * bytes, so a missing file takes the same way out as a damaged one: a null sprite.
 */
#include "game/scenes/photo/PhotoFiles.h"

#include "engine/render/Texture.h"
#include "game/character/save/CharacterDataHandler.h"
#include "services/bridge/Bridge.h"

namespace ringlets {

namespace {

constexpr int kMipmaps = 2;
constexpr Vec2 kShareSheetPlace{50, 30};  // per cent of the screen

}  // namespace

Path PhotoPath(std::string_view name) {
    return Path{TheFiles().DataFolder()} / PhotoName(name);
}

std::shared_ptr<Sprite> PhotoSprite(std::span<const std::uint8_t> png) {
    const auto texture = Texture::Decode(png);
    if (texture) texture->mipmapCount = kMipmaps;
    return Sprite::Create(texture);
}

std::shared_ptr<Sprite> PhotoSprite(const Path& path) {
    return PhotoSprite(Files::Read(path).value_or(Bytes{}));
}

std::shared_ptr<Sprite> PhotoThumbnail(const Path& path, float width) {
    const auto photo = Image::Decode(Files::Read(path).value_or(Bytes{}));
    if (!photo) return nullptr;
    const auto texture = Texture::Create(Halved(*photo));
    texture->mipmapCount = kMipmaps;
    // The last argument is pixels per world unit, from the longer side: a 400 by 300 copy at
    // `width` 2 gives 200, so it spans 2 units by 1.5.
    return Sprite::Create(texture, Vec2{0.5f},
                          static_cast<float>(std::max(texture->Width(), texture->Height())) / width);
}

void SharePhoto(std::string_view name) {
    Bridge::Instance()->ShowShareImage(PhotoName(name), kShareSheetPlace.x, kShareSheetPlace.y);
}

}  // namespace ringlets
