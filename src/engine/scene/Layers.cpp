/*
 * Hands out layer numbers to names from one shared table and turns JSON lists of names into bit
 * masks; reading a mask may therefore claim a number.
 */
#include "engine/scene/Layers.h"

#include "engine/core/AppState.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

struct LayerTable {
    std::array<std::string, kLayerCount> names{"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
    auto& names = AppState<LayerTable>().names;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Slots fill from the front, so reaching an empty one proves the name is new.
        if (names[layer].empty()) names[layer] = name;
        if (names[layer] == name) return layer;
    }
    throw Error{Concat("no layer is left for \"", name, "\"")};
}

const std::string& LayerName(int layer) {
    return AppState<LayerTable>().names.at(layer);
}

void FieldType<LayerMask>::Read(const Json& json, LayerMask& mask, Linker&) {
    mask = {};
    for (const auto& name :
         ReadValue<std::vector<std::string>>(json.is_object() ? Member(json, "except") : json)) {
        mask.bits |= LayerMask::Of(LayerNamed(name)).bits;
    }
    // {"except": ["Default"]} turns 0x1 into 0xFFFFFFFE, which includes layers not named yet.
    if (json.is_object()) mask.bits = ~mask.bits;
}

}  // namespace ringlets
