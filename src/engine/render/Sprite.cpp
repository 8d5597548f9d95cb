/*
 * Builds sprites either from the entries of an atlas file or directly from a texture.
 * `Sprite::Load` splits a name into folder and last part, loads the folder's atlas and looks the
 * part up in it. Loading an atlas reads all its entries at once, and each entry fetches its page
 * through `Texture::Load`. Either way `rect` and `quad` end up in world units from the pivot, and
 * `uv` in fractions of the texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/LoadOnce.h"
#include "engine/render/PixelFile.h"

namespace ringlets {

namespace {

Vec4 AsVec4(const Json& numbers) {
    const auto at = [&](int index) { return AsFloat(Element(numbers, index)); };
    return {at(0), at(1), at(2), at(3)};
}

Rect AsRect(const Json& numbers) {
    const Vec4 values = AsVec4(numbers);
    return {values.x, values.y, values.z, values.w};
}

Rect Scaled(const Rect& rect, Vec2 scale, Vec2 offset = {0, 0}) {
    return Rect::Between(rect.Min() * scale + offset, rect.Max() * scale + offset);
}

std::shared_ptr<Sprite> ReadSprite(const Path& atlas, const std::string& name, const Json& entry) {
    auto sprite = std::make_shared<Sprite>();
    // The page is named relative to the atlas, and `Texture::Load` puts the art folder in front
    // and the extension behind.
    const std::string page = atlas / AsString(Member(entry, "page"));
    const Rect pixels = AsRect(Member(entry, "pixels"));
    sprite->name = name;
    sprite->texture = Texture::Load(page);
    if (!sprite->texture) throw Error{Concat("the atlas page ", page, " is missing")};
    sprite->rect = AsRect(Member(entry, "rect"));
    sprite->quad = AsRect(Member(entry, "quad"));
    // On a page 256 pixels wide, a piece from x = 64 to 128 gets u from 0.25 to 0.5.
    sprite->uv = Scaled(pixels, 1.0f / Vec2{sprite->texture->Size()});
    sprite->border = AsVec4(Member(entry, "border"));
    sprite->pixelsPerUnit = kDrawingPixelsPerUnit;
    sprite->isOpaque = AsBool(Member(entry, "opaque"));
    // Cover pieces count pixels from the corner of the sprite's own piece, not of the page. With
    // 200 pixels across a quad from -1 to 1, x = 50 becomes 50 * 0.01 - 1 = -0.5.
    for (const Json& piece : Member(entry, "cover")) {
        sprite->cover.push_back(
            Scaled(AsRect(piece), sprite->quad.Size() / pixels.Size(), sprite->quad.Min()));
    }
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
    const Path path{name};
    const auto atlas = SpriteAtlas::Load(path.parent_path().native());
    return atlas ? atlas->GetSprite(path.filename().native()) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    return Create(texture, Rect::Between({0, 0}, texture->Size()), pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& pixels, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    const Vec2 size = pixels.Size() / pixelsPerUnit;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    // A piece of 200 by 100 pixels at 100 per unit measures 2 by 1. With the pivot (0.5, 0) it
    // runs from -1 to 1 across and from 0 to 1 upwards.
    sprite->rect = sprite->quad = Rect::Between(-pivot * size, (1.0f - pivot) * size);
    sprite->uv = Scaled(pixels, 1.0f / Vec2{texture->Size()});
    sprite->pixelsPerUnit = pixelsPerUnit;
    // The move comes last because the name and the size are read through this pointer above.
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    const std::string file = Path{"art"} / name / "atlas.json";
    return LoadOnce<SpriteAtlas>(file, [&](const Path&) {
        auto atlas = std::make_shared<SpriteAtlas>();
        const Json entries = TheData().ReadJson(file).value();
        for (const auto& entry : entries.items()) {
            atlas->sprites[entry.key()] = ReadSprite(name, entry.key(), entry.value());
        }
        return atlas;
    });
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's transparent comparison lets it search by a view without building a string.
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

}  // namespace ringlets
