/*
 * Turns material JSON into Material objects and works out the tint they are drawn with. Loading by
 * name goes through the cache of LoadOnce and then FromJson, the same path that serves materials
 * written in place. FromJson reads the plain fields first, then resolves the shader by name and
 * stores each property by the form of its JSON value.
 */
#include "engine/render/Material.h"

#include "engine/core/Error.h"
#include "engine/render/LoadOnce.h"

namespace ringlets {

namespace {

/// A material as content writes it.
struct AuthoredMaterial {
    void Describe(Fields& fields) {
        fields("shader", shader);
        fields("keywords", keywords);
        fields("blending", material.blending);
        fields("renderQueue", material.renderQueue);
        fields("ignoresVertexAlpha", material.ignoresVertexAlpha);
        fields("properties", properties);
    }

    Material material;
    std::string shader;
    std::vector<std::string> keywords;
    std::map<std::string, Json> properties;
};

// The form of the JSON picks the type: 0.5 is stored as (0.5, 0, 0, 0), a list of two is padded
// with zeros, any other list is read as a Vec4, "#..." is a colour, and other text names a
// texture.
void ReadProperty(Material& material, PropertyId id, const Json& json) {
    if (json.is_number()) {
        material.SetFloat(id, AsFloat(json));
    } else if (json.is_array()) {
        json.size() == 2 ? material.SetVector(id, ReadValue<Vec2>(json))
                         : material.SetVector(id, ReadValue<Vec4>(json));
    } else if (AsString(json).starts_with('#')) {
        material.SetColor(id, ReadValue<Color>(json));
    } else {
        material.SetTexture(id, ReadValue<std::shared_ptr<Texture>>(json));
    }
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view name) {
    const std::string file = Concat("materials/", name, ".json");
    return LoadOnce<Material>(file, [&](const std::filesystem::path& path) {
        auto material = FromJson(TheData().ReadJson(file).value());
        // Replaces the generic name that FromJson gives.
        material->name = path.stem();
        return material;
    });
}

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    const auto authored = ReadValue<AuthoredMaterial>(json);
    auto material = authored.material.Clone();
    material->name = "Material";
    material->keywords = {authored.keywords.begin(), authored.keywords.end()};
    // Without a shader name the pointer stays null, which stands for the standard shader.
    if (!authored.shader.empty()) {
        material->shader = Shader::Find(authored.shader);
        if (!material->shader) throw Error{Concat("there is no shader \"", authored.shader, "\"")};
    }
    for (const auto& property : authored.properties) {
        Within(property.first, [&] { ReadProperty(*material, property.first, property.second); });
    }
    return material;
}

Color Material::Tint() const {
    // GetColor reads an unset property as all zeros, so the lookup comes first to yield white
    // instead. With a "_Color" alpha of 0.5 and an "_Alpha" of 0.5, the tint's alpha is 0.25.
    Color tint = FindVector(kColorProperty) ? GetColor(kColorProperty) : kWhite;
    if (const Vec4* alpha = FindVector(kAlphaProperty)) tint.a *= alpha->x;
    return tint;
}

}  // namespace ringlets
