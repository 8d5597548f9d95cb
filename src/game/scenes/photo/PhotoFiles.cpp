#include "game/scenes/photo/PhotoFiles.h"

#include "engine/render/Texture.h"
#include "services/bridge/Bridge.h"

namespace ringlets {

namespace {

constexpr int kMipmaps = 3;                // photos hang at a quarter of their size and less
constexpr Vec2 kShareSheetPlace{50, 30};  // per cent of the screen

}  // namespace

Path PhotoPath(std::string_view name) { return Path{TheFiles().DataFolder()} / Concat(name, kPhotoExtension); }

std::shared_ptr<Sprite> PhotoSprite(std::span<const std::uint8_t> png) {
    const auto texture = Texture::Decode(png);
    if (texture) texture->mipmapCount = kMipmaps;
    return Sprite::Create(texture);
}

std::shared_ptr<Sprite> PhotoSprite(const Path& path) { return PhotoSprite(Files::Read(path).value_or(Bytes{})); }

void SharePhoto(std::string_view name) {
    Bridge::Instance()->ShowShareImage(Concat(name, kPhotoExtension), kShareSheetPlace.x, kShareSheetPlace.y);
}

}  // namespace ringlets
