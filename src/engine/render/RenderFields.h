#pragma once

#include <memory>

#include "engine/assets/Fields.h"

namespace ringlets {

class Material;
class Texture;
struct Mesh;
struct Sprite;
struct SpriteAtlas;

namespace detail {

template <class T>
struct RenderFieldType {
    static void Read(const Json& json, std::shared_ptr<T>& value, Linker&);
};

}  // namespace detail

// Each is a name or null; a material or a mesh can also be written in place.
// clang-format off
template <> struct FieldType<std::shared_ptr<Sprite>> : detail::RenderFieldType<Sprite> {};
template <> struct FieldType<std::shared_ptr<SpriteAtlas>> : detail::RenderFieldType<SpriteAtlas> {};
template <> struct FieldType<std::shared_ptr<Texture>> : detail::RenderFieldType<Texture> {};
template <> struct FieldType<std::shared_ptr<Material>> : detail::RenderFieldType<Material> {};
template <> struct FieldType<std::shared_ptr<Mesh>> : detail::RenderFieldType<Mesh> {};
// clang-format on

}  // namespace ringlets
