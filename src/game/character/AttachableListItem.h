#pragma once

#include "engine/Engine.h"

namespace ringlets {

/// An accessory that a portrait shows, and how many times.
struct AttachableListItem {
    void Describe(Fields& fields) {
        fields("Ao", Ao);
        fields("Times", Times);
    }

    /// The accessory's template, whose name its copies bear too.
    Ref<SceneObject> Ao;
    int Times = 1;
};

}  // namespace ringlets
