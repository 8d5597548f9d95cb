/*
 * Reads shared render assets from JSON fields. The template's Read handles null, then the type of
 * the pointer picks the ReadFrom overload, which loads by name or, for materials and meshes,
 * builds from the JSON itself.
 */
#include "engine/render/RenderFields.h"

#include "engine/core/Error.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace ringlets {

namespace {

template <class T>
std::shared_ptr<T> Named(const Json& json, std::string_view kind) {
    // Load returns null for an unknown name, which becomes an error here so that a misspelt one
    // does not pass as null.
    std::shared_ptr<T> loaded = T::Load(ReadValue<std::string>(json));
    if (!loaded) throw Error{Concat("there is no ", kind, " ", JsonText(json))};
    return loaded;
}

void ReadFrom(const Json& json, std::shared_ptr<Sprite>& value) {
    value = Named<Sprite>(json, "sprite");
}

void ReadFrom(const Json& json, std::shared_ptr<SpriteAtlas>& value) {
    value = Named<SpriteAtlas>(json, "atlas");
}

void ReadFrom(const Json& json, std::shared_ptr<Texture>& value) {
    value = Named<Texture>(json, "drawing with data-texture");
}

void ReadFrom(const Json& json, std::shared_ptr<Material>& value) {
    // An object makes a new material at each read, while a name gives the shared one.
    value = json.is_object() ? Material::FromJson(json) : Named<Material>(json, "material");
}

void ReadFrom(const Json& json, std::shared_ptr<Mesh>& value) {
    value = json == "quad" ? Mesh::Quad() : std::make_shared<Mesh>(ReadValue<Mesh>(json));
}

}  // namespace

template <class T>
void detail::RenderFieldType<T>::Read(const Json& json, std::shared_ptr<T>& value, Linker&) {
    json.is_null() ? value.reset() : ReadFrom(json, value);
}

// The definition of Read is visible only here, so a type added to the header needs a line here
// too, or linking fails.
template struct detail::RenderFieldType<Sprite>;
template struct detail::RenderFieldType<SpriteAtlas>;
template struct detail::RenderFieldType<Texture>;
template struct detail::RenderFieldType<Material>;
template struct detail::RenderFieldType<Mesh>;

}  // namespace ringlets
