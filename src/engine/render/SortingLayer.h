#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace ringlets {

/// One of the layers that `content/sorting-layers.json` lists from back to front.
class SortingLayer {
public:
    /// "Default".
    SortingLayer() = default;
    /// Throws for a name that is not listed. An empty name is "Default".
    explicit SortingLayer(std::string_view name);

    const std::string& Name() const;
    /// The distance in front of "Default".
    int Rank() const { return rank; }

    auto operator<=>(const SortingLayer&) const = default;

private:
    int rank = 0;
};

template <>
struct FieldType<SortingLayer> {
    static void Read(const Json& json, SortingLayer& layer, Linker&) {
        layer = SortingLayer{ReadValue<std::string>(json)};
    }
};

}  // namespace ringlets
