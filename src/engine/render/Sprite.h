#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace ringlets {

/// A piece of a texture with a pivot and a size. Lengths are world units from the pivot, y up.
struct Sprite {
    /// The sprite baked from `art/<name>.svg`, or a sheet's group; null when there is none.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    /// The whole texture; null for none. `pivot` is in fractions of the sprite, from the bottom left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& pixels, Vec2 pivot,
                                          float pixelsPerUnit = 100);

    Bounds LocalBounds() const { return {{rect.Min(), 0}, {rect.Max(), 0}}; }
    /// The size in the pixels that it was authored in.
    Vec2 PixelSize() const { return rect.Size() * pixelsPerUnit; }
    /// The texture coordinate at a point of `quad`.
    Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - quad.Min()) / quad.Size() * uv.Size(); }

    std::string name;  // without its folder
    std::shared_ptr<Texture> texture;
    Rect rect;       // what it was drawn in
    Rect quad;       // what trimming left of `rect`; a sprite with a border is never trimmed
    Rect uv;         // where `quad` is in the texture
    Vec4 border{0};  // left, bottom, right, top: the margins that slicing does not stretch
    float pixelsPerUnit = 100;
    bool isOpaque = false;
    /// For a large sprite with holes, the pieces of `quad` that show anything.
    std::vector<Rect> cover;
};

/// The sprites of one folder of `art/`, or of one sheet.
struct SpriteAtlas {
    /// Loaded once; null when there is none.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);

    /// Null for an unknown name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace ringlets
