#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace ringlets {

/// How what a shader yields meets what is already there.
enum class Blending { Alpha, Additive, Multiply, Replace };

/// A shader with values for its properties. Materials of the standard shader that show the same texture
/// are drawn in one batch, whatever their "_Color" and "_Alpha".
class Material : public PropertyBlock {
public:
    using Keywords = std::set<std::string, std::less<>>;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader)
        : name{shader ? shader->name : ""}, shader{std::move(shader)} {}

    /// The material of `materials/<name>.json`, loaded once and shared; null when there is none.
    static std::shared_ptr<Material> Load(std::string_view name);
    /// Throws on a mistake. docs/content.md has the format.
    static std::shared_ptr<Material> FromJson(const Json& json);

    /// A copy with the same name.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTexProperty, std::move(texture));
    }

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords.erase(std::string{keyword}); }

    /// "_Color" with "_Alpha" multiplied in; white when they are not set.
    Color Tint() const;

    static constexpr int kDefaultRenderQueue = 3000;

    std::string name = "Default-Material";
    std::shared_ptr<Shader> shader;  // null for the standard one
    Keywords keywords;               // each is defined as a macro in the shader
    Blending blending = Blending::Alpha;
    /// Within one sorting layer and order, higher queues are drawn later.
    int renderQueue = kDefaultRenderQueue;
    bool ignoresVertexAlpha = false;
};

}  // namespace ringlets
