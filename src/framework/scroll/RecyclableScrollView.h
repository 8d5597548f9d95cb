#pragma once

#include <vector>

#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollRect.h"
#include "framework/scroll/ScrollViewElement.h"

namespace ringlets {

/// A long vertical list that lays out only a few cells. A cell that leaves at one end comes back at the
/// other with the next element, and the content is shifted so that nothing jumps. The content has a
/// `VerticalLayoutGroup` that does not control heights.
///
/// Run `Initialize` to its end, then `AddElement` for each element, before the list is scrolled.
class RecyclableScrollView final : public ScrollRect {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { ReleaseElements(); }

    Routine Initialize();
    /// The view owns the element from now on, and releases it through `AssetLoadManager`.
    Routine AddElement(Ref<ScrollViewElement> scrollElement);
    void Clear();
    /// From the start of the list, brings the element to the top of the view.
    void ScrollToElement(int index);
    Routine ExpandElement(int index);

    /// A cell shows another element: that element, the index that it replaces (-1 for none), and its own.
    Signal<Ref<ScrollViewElement>, int, int> ItemSwap;
    Signal<> ElementExpanded, ElementExpandComplete;

private:
    /// An element, and what the view has measured of it.
    struct Element {
        void Init(const RectTransform& cell) const;
        RectTransform& Rectangle() const { return Instance->Rectangle(); }
        void SetDefaultHeight() { DefaultHeight = Rectangle().SizeDelta().y; }
        /// How much opening has changed its height.
        float ExpandedDifference() const { return std::abs(Rectangle().SizeDelta().y - DefaultHeight); }
        void SetActive(bool value) const { Instance->Owner().SetActive(value); }

        Ref<ScrollViewElement> Instance;
        float DefaultHeight = 0;  // when it was added
    };

    int ElementCount() const { return static_cast<int>(elements.size()); }
    int CellCount() const { return static_cast<int>(cellPool.size()); }
    RectTransform& CellOf(int index) const { return *cellPool[index % CellCount()]; }
    Rect InView(const RectTransform& rectangle) const { return rectangle.RectIn(Viewport().Owner()); }
    /// The viewport with its margin above and below, in its own space.
    Rect RecyclingBounds() const;
    void MoveContent(float up);
    void FitContent();
    void ShowInCell(int index, int replacedIndex);

    void OnScrolled();
    // Each answers how far up the content must move for nothing to jump.
    float RecycleTopToBottom();
    float RecycleBottomToTop();

    Routine ResizeAfterExpansion(int index);
    void ReleaseElements();

    float recycleThreshold = 0.25f;  // the margin, as a share of the viewport's height
    int poolSize = 7;

    Ref<VerticalLayoutGroup> verticalLayout;
    std::vector<Ref<RectTransform>> cellPool;
    std::vector<Element> elements;
    int topElementIndex = 0;
    int bottomElementIndex = 0;
    Vec2 prevAnchoredPos{0};
    bool recycling = false;
};

}  // namespace ringlets
