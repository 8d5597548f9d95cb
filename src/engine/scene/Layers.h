#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace ringlets {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kLayerCount = 32;

/// The number of a layer. "Default" is 0; any other name gets the next free number on first use.
int LayerNamed(std::string_view name);
const std::string& LayerName(int layer);

/// A set of layers. In content: a list of names, or {"except": [names]}.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }

    std::uint32_t bits = 0;
};

template <>
struct FieldType<LayerMask> {
    static void Read(const Json& json, LayerMask& mask, Linker&);
};

}  // namespace ringlets
