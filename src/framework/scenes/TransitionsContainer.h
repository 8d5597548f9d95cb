#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace ringlets {

/// The name of the transition that has no overlay.
inline constexpr char kRawTransition[] = "RawTransition";

/// One transition, named by its asset's name.
class SceneTransitionData final : public Asset {
public:
    void Describe(Fields& fields) override { fields("overlayTemplate", overlayTemplate); }

    /// A new overlay; none when there is no template.
    Ref<SceneObject> Load() {
        return transitionInstance = overlayTemplate ? Instantiate(overlayTemplate) : nullptr;
    }
    void Unload() { Destroy(std::exchange(transitionInstance, nullptr)); }
    std::string ToString() const { return overlayTemplate ? overlayTemplate->Name() : kRawTransition; }

private:
    Ref<SceneObject> overlayTemplate;
    Ref<SceneObject> transitionInstance;
};

/// The catalogue of transitions.
class TransitionsContainer final : public Asset {
public:
    void Describe(Fields& fields) override { fields("datas", datas); }

    /// The first transition of that name, or none.
    Ref<SceneTransitionData> TryGet(std::string_view trName) const {
        const auto found =
            std::ranges::find_if(datas, [trName](const auto& data) { return data->Name() == trName; });
        return found == datas.end() ? nullptr : *found;
    }

private:
    std::vector<Ref<SceneTransitionData>> datas;
};

}  // namespace ringlets
