/*
 * Sizes a list to hold its items, then creates them.
 */
#include "framework/panels/ScrollableList.h"

#include "engine/ui/LayoutGroups.h"

namespace ringlets {

void ScrollableList::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("itemPrefab", itemPrefab);
    fields("itemCount", itemCount);
}

void ScrollableList::CreateItems() {
    RectTransform& list = RectTransform::Of(Owner());
    const Vec2 itemSize = itemPrefab->GetComponent<RectTransform>()->Size();
    // Scales the item to the list's width, keeping its proportions: a 100 by 40 item in a list 300
    // wide gives 300 by 120 cells. Five of them give offsets of -300 and 300.
    const Vec2 cellSize = itemSize * (list.Size().x / itemSize.x);
    const float halfHeight = cellSize.y * static_cast<float>(itemCount) / 2;
    list.SetOffsets({list.OffsetMin().x, -halfHeight}, {list.OffsetMax().x, halfHeight});
    GetComponent<GridLayoutGroup>()->cellSize = cellSize;
    for (int i = 0; i < itemCount; ++i) Instantiate(itemPrefab, Owner())->SetLocalScale(Vec3{1});
}

}  // namespace ringlets
