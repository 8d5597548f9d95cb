#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Fills its grid layout with one column of copies of a template, as wide as itself.
class ScrollableList final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void CreateItems();

    Ref<SceneObject> itemPrefab;
    int itemCount = 1;
};

}  // namespace ringlets
