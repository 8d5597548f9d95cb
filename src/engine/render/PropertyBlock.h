#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace ringlets {

/// Names a shader property, such as "_Alpha". A `constexpr` one costs nothing to look up.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
    }
    constexpr PropertyId(const char* name) : PropertyId{std::string_view{name}} {}
    PropertyId(const std::string& name) : PropertyId{std::string_view{name}} {}

    bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;

    std::uint64_t hash = 0xcbf29ce484222325;
};

inline constexpr PropertyId kMainTexProperty{"_MainTex"};
/// "_Color" and "_Alpha" multiply the vertex colours, whatever the shader.
inline constexpr PropertyId kColorProperty{"_Color"};
inline constexpr PropertyId kAlphaProperty{"_Alpha"};

/// Values for the properties of a shader. What was never set reads as zero, or as no texture.
class PropertyBlock {
public:
    void SetVector(PropertyId id, const Vec4& value);
    void SetVector(PropertyId id, Vec2 value) { SetVector(id, Vec4{value, 0, 0}); }
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4{value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, const Color& value) {
        SetVector(id, Vec4{value.r, value.g, value.b, value.a});
    }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    Vec4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    /// Null when it is not set.
    const Vec4* FindVector(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;

    bool operator==(const PropertyBlock&) const = default;

private:
    std::vector<std::pair<PropertyId, Vec4>> vectors;
    std::vector<std::pair<PropertyId, std::shared_ptr<Texture>>> textures;
};

}  // namespace ringlets
