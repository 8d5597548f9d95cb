#pragma once

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/scroll/CustomLoader.h"

namespace ringlets {

/// Lays its children out, once, as a row or a column of cells the size of the first. A row counts
/// from the content's pivot, which belongs on its left edge, as does that of the view around it.
class ScrollContent final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Start(LoadAndLayOut()); }
    void OnDestroy() override;

    /// False until the cells are laid out, and for good when there are none.
    bool IsInitialized() const { return isInitialized; }
    /// Without the margins.
    Vec2 InnerSize() const { return innerSize; }
    float Width() const { return innerSize.x; }
    float Height() const { return innerSize.y; }
    float ChildWidth() const { return cellSize.x; }
    float ChildHeight() const { return cellSize.y; }
    /// From one cell to the next.
    float Step(Axis axis) const { return cellSize[axis] + itemSpacing; }

    float ItemSpacing() const { return itemSpacing; }
    void SetItemSpacing(float value) { itemSpacing = value; }
    float HorizontalMargin() const { return horizontalMargin; }
    void SetHorizontalMargin(float value) { horizontalMargin = value; }
    float VerticalMargin() const { return verticalMargin; }
    bool Horizontal() const { return !vertical; }
    bool Vertical() const { return vertical; }
    bool IsScrollInfinite() const { return isScrollInfinite; }
    void SetIsScrollInfinite(bool value) { isScrollInfinite = value; }

    Ref<CustomLoader> customGroupLoader;
    bool centerInitialScroll = false;  // an endless row starts with a cell in the middle
    bool fitElementsInScroll = true;   // cells are scaled to fill the view across the scrolling
    bool saveScrollPosition = false;
    std::string savingID;

private:
    using Cells = std::vector<Ref<SceneObject>>;

    Routine LoadAndLayOut();
    void FitCells(const Cells& cells);
    void LayOutColumn(const Cells& cells);
    void LayOutFiniteRow(const Cells& cells);
    void LayOutEndlessRow(const Cells& cells);
    void LineUp(const Cells& cells, Axis axis, float start) const;

    float itemSpacing = 0;
    float horizontalMargin = 0;
    float verticalMargin = 0;
    bool vertical = false;
    bool isScrollInfinite = false;
    bool isInitialized = false;
    Vec2 innerSize{0};
    Vec2 cellSize{0};
};

}  // namespace ringlets
