/*
 * Turns a sorting layer's name into a rank relative to "Default" and back, through one list that
 * is kept as application state.
 */
#include "engine/render/SortingLayer.h"

#include "engine/assets/DataFolders.h"
#include "engine/core/AppState.h"
#include "engine/core/Error.h"

namespace ringlets {

namespace {

constexpr std::string_view kListFile = "sorting-layers.json";
constexpr std::string_view kDefaultName = "Default";

struct LayerList {
    int IndexOf(std::string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            throw Error{Concat("the sorting layer \"", name, "\" is not in ", kListFile)};
        return static_cast<int>(found - names.begin());
    }

    // Without the file, "Default" is the one layer.
    std::vector<std::string> names = ReadValue<std::vector<std::string>>(
        TheData().ReadJson(kListFile).value_or(Json::array({kDefaultName})));
    // This must stay declared after `names`, which it searches, as members are initialised in that
    // order.
    int defaultIndex = IndexOf(kDefaultName);
};

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    const auto& list = AppState<LayerList>();
    // In the list Back, Default, Front, "Front" gets 2 - 1 = 1 and "Back" gets 0 - 1 = -1.
    if (!name.empty()) rank = list.IndexOf(name) - list.defaultIndex;
}

const std::string& SortingLayer::Name() const {
    const auto& list = AppState<LayerList>();
    return list.names[list.defaultIndex + rank];
}

}  // namespace ringlets
