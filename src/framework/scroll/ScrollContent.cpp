/*
 * Places the children of a scroll view once, after an optional loader has created them.
 * LoadAndLayOut takes the first child's size as the size of all, scales the cells if asked, and
 * then picks a column, an endless row or a finite row. The layouts share cellSize and Step, so
 * FitCells must run before them. A scroll position is stored on destruction under savingID, and a
 * finite row takes it up again.
 */
#include "framework/scroll/ScrollContent.h"

#include "framework/scroll/ScrollPositionSaver.h"

namespace ringlets {

void ScrollContent::Describe(Fields& fields) {
    fields("itemSpacing", itemSpacing);
    fields("horizontalMargin", horizontalMargin);
    fields("verticalMargin", verticalMargin);
    fields("vertical", vertical);
    fields("isScrollInfinite", isScrollInfinite);
    fields("customGroupLoader", customGroupLoader);
    fields("centerInitialScroll", centerInitialScroll);
    fields("fitElementsInScroll", fitElementsInScroll);
    fields("saveScrollPosition", saveScrollPosition);
    fields("savingID", savingID);
}

void ScrollContent::OnDestroy() {
    // A view that never got its cells must not overwrite the position stored by an earlier one.
    if (!saveScrollPosition || !isInitialized) return;
    const Vec2 position = Rectangle().AnchoredPosition();
    ScrollPositionSaver::SetScrollPosition(savingID, vertical ? position.y : position.x);
}

Routine ScrollContent::LoadAndLayOut() {
    if (customGroupLoader) co_await customGroupLoader->InstantiateElements(this);
    const Cells cells = Owner().Children();
    if (cells.empty()) co_return;

    innerSize = Rectangle().Size() - 2.0f * Vec2{horizontalMargin, verticalMargin};
    cellSize = RectTransform::Of(*cells.front()).Size();
    if (fitElementsInScroll) FitCells(cells);
    if (vertical) {
        LayOutColumn(cells);
    } else if (isScrollInfinite) {
        LayOutEndlessRow(cells);
    } else {
        LayOutFiniteRow(cells);
    }
    isInitialized = true;
}

void ScrollContent::FitCells(const Cells& cells) {
    const Axis across = vertical ? kHorizontal : kVertical;
    if (cellSize[across] <= 0) return;
    // In a column 600 wide, a first cell of 300 by 100 gives a factor of 2. cellSize becomes 600
    // by 200, so that the steps match the scaled cells.
    const float factor = Rectangle().Size()[across] / cellSize[across];
    for (const auto& cell : cells) cell->SetLocalScale(cell->LocalScale() * factor);
    cellSize *= factor;
}

void ScrollContent::LayOutColumn(const Cells& cells) {
    // With an inner height of 1000 and cells of 100 the first goes to y = -450, and later siblings
    // go above it.
    LineUp(cells, kVertical, (ChildHeight() - Height()) / 2);
}

void ScrollContent::LayOutFiniteRow(const Cells& cells) {
    // The size comes first, since a change of it moves the anchors that the cells hold on to.
    Rectangle().SetSizeDelta(
        {2 * horizontalMargin + Step(kHorizontal) * static_cast<float>(cells.size()), 0});
    LineUp(cells, kHorizontal, ChildWidth() / 2 + horizontalMargin);

    const float saved = ScrollPositionSaver::GetScrollPosition(savingID);
    if (saveScrollPosition && saved != ScrollPositionSaver::kNotSaved)
        Rectangle().SetAnchoredPosition({saved, Rectangle().AnchoredPosition().y});
}

void ScrollContent::LayOutEndlessRow(const Cells& cells) {
    const float step = Step(kHorizontal);
    const float cellsInView = step > 0 ? std::floor(Rectangle().Size().x / step) : 0;
    // With a width of 1000 and a step of 200, five cells fit, and a centred row starts ceil(2.5) =
    // 3 steps to the left, at -600.
    float x = centerInitialScroll ? -std::ceil(cellsInView / 2) * step : ChildWidth() / 2;
    if (saveScrollPosition) return LineUp(cells, kHorizontal, x);

    const Vec2 anchor{centerInitialScroll ? 0.5f : 0, 0.5f};
    for (const auto& cell : cells) {
        RectTransform& rectangle = RectTransform::Of(*cell);
        rectangle.SetAnchors(anchor, anchor);
        rectangle.SetAnchoredPosition({x, rectangle.AnchoredPosition().y});
        x += step;
    }
}

void ScrollContent::LineUp(const Cells& cells, Axis axis, float start) const {
    for (const auto& cell : cells) {
        Vec2 position = cell->LocalPosition();
        // The sibling index sets the place, not the order of the loop. The other axis is kept, and
        // z becomes 0.
        position[axis] = start + Step(axis) * static_cast<float>(cell->SiblingIndex());
        cell->SetLocalPosition({position, 0});
    }
}

}  // namespace ringlets
