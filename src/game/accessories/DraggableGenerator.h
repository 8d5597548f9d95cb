#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// A place on the table that offers its dresses or accessories in turn, one unit above itself. Each
/// item that is let go brings the next.
class DraggableGenerator final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void AddNewItem();
    void NextIndex() { index = (index + 1) % static_cast<int>(items.size()); }

    std::vector<Ref<SceneObject>> items;  // templates

private:
    int sortingOrderForObjects = 0;
    int index = 0;
};

}  // namespace ringlets
