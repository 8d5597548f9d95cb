/*
 * Shows a long list through a small ring of cells. Element i sits in cell i % CellCount(), and
 * topElementIndex to bottomElementIndex is the run on show. Initialize builds the cells,
 * AddElement measures elements and fills the cells in order, and from then on scrolling reaches
 * OnScrolled, which takes cells from one end of the run to the other. After such a pass the
 * content moves by the height that came or went, and FitContent lays the cells out again.
 */
#include "framework/scroll/RecyclableScrollView.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "framework/loading/AssetLoadManager.h"

namespace ringlets {

namespace {

constexpr Vec2 kTopMiddle{0.5f, 1};

void HangFromTop(RectTransform& rectangle) {
    // Read before the anchors change, because a size delta is relative to them. With both anchors
    // at one point the delta is the whole size, so the rectangle keeps its dimensions.
    const Vec2 size = rectangle.Size();
    rectangle.SetAnchors(kTopMiddle, kTopMiddle);
    rectangle.SetPivot(kTopMiddle);
    rectangle.SetSizeDelta(size);
    rectangle.SetAnchoredPosition(Vec2{0});
}

}  // namespace

void RecyclableScrollView::Element::Init(const RectTransform& cell) const {
    HangFromTop(Rectangle());
    Instance->Owner().SetParent(cell.Owner(), Keep::Local);
    // Set again under the new parent, since an anchored position is measured from the parent's
    // rectangle.
    Rectangle().SetAnchoredPosition(Vec2{0});
}

void RecyclableScrollView::Describe(Fields& fields) {
    ScrollRect::Describe(fields);
    fields("recycleThreshold", recycleThreshold);
    fields("poolSize", poolSize);
}

Routine RecyclableScrollView::Initialize() {
    // A second run starts afresh: old elements and cells go here, and the handler is disconnected
    // below before it is connected, so that one scroll is not handled twice.
    Clear();
    vertical = true;
    horizontal = false;
    verticalLayout = content->Owner().GetComponent<VerticalLayoutGroup>();
    HangFromTop(*content);
    prevAnchoredPos = content->AnchoredPosition();
    for (int i = 0; i < poolSize; ++i)
        HangFromTop(*cellPool.emplace_back(
            content->Owner().AddChild(Concat("Cell ", i)).AddComponent<RectTransform>()));
    co_await NextFrame{};

    ValueChanged.Disconnect(this);
    ValueChanged.Connect(this, [this](Vec2) { OnScrolled(); });
}

Routine RecyclableScrollView::AddElement(Ref<ScrollViewElement> scrollElement) {
    if (cellPool.empty()) throw Error{"a RecyclableScrollView takes elements only after Initialize"};
    const int index = ElementCount();
    elements.push_back({scrollElement});
    scrollElement->Owner().SetName(Concat("Banner ", index < 10 ? "0" : "", index));
    // The captured index stays right because elements are only appended until Clear empties the
    // whole list. The signal comes on closing as well as on opening.
    scrollElement->OnExpand.Connect(this, [this, index] {
        ElementExpanded.Raise();
        Start(ResizeAfterExpansion(index));
    });
    elements[index].Init(CellOf(index));
    // It is laid out once, so that its height is known.
    co_await EndOfFrame{};
    if (index >= ElementCount() || elements[index].Instance != scrollElement) co_return;  // cleared meanwhile

    elements[index].SetDefaultHeight();
    // With 7 cells, elements 0 to 6 go on show as they arrive, and element 7 stays hidden until a
    // scroll brings it in.
    if (index < CellCount()) {
        bottomElementIndex = index;
        ShowInCell(index, -1);
        FitContent();
    } else {
        elements[index].SetActive(false);
    }
}

void RecyclableScrollView::Clear() {
    // Elements go before the cells, as they are children of the cells and have to be released
    // through their own loader.
    ReleaseElements();
    for (const auto& cell : std::exchange(cellPool, {})) {
        cell->Owner().SetActive(false);
        Destroy(cell->Owner());
    }
    topElementIndex = bottomElementIndex = 0;
}

// Adds up the heights measured in AddElement: for index 2, with heights of 100 and a spacing of
// 10, the content moves up by 220. An index past the end counts the whole list.
void RecyclableScrollView::ScrollToElement(int index) {
    float offset = 0;
    for (int i = 0; i < std::min(index, ElementCount()); ++i)
        offset += elements[i].DefaultHeight + verticalLayout->spacing;
    MoveContent(offset);
    // At once, or the view would pull the few cells that it knows of back into sight.
    OnScrolled();
}

Routine RecyclableScrollView::ExpandElement(int index) {
    co_await NextFrame{};
    elements.at(index).Instance->SetExpanded(true);
    co_await NextFrame{};
}

Rect RecyclableScrollView::RecyclingBounds() const {
    const Rect view = Viewport().LocalRect();
    const Vec2 margin{0, view.height * recycleThreshold};
    return Rect::Between(view.Min() - margin, view.Max() + margin);
}

void RecyclableScrollView::MoveContent(float up) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, up});
}

void RecyclableScrollView::FitContent() {
    // One spacing comes off first, as n cells have n - 1 gaps. Three cells of 100 with spacing 10
    // and padding 20 give 10 + 330 = 340.
    float height = verticalLayout->padding.Total().y - verticalLayout->spacing;
    for (int i = topElementIndex; i <= bottomElementIndex; ++i)
        height += CellOf(i).SizeDelta().y + verticalLayout->spacing;
    content->SetSize(kVertical, height);
    verticalLayout->Arrange(kVertical);
}

void RecyclableScrollView::ShowInCell(int index, int replacedIndex) {
    if (replacedIndex >= 0) elements[replacedIndex].SetActive(false);
    elements[index].SetActive(true);
    // The element's present height is used, not DefaultHeight, so one that was left open comes
    // back at its opened size.
    CellOf(index).SetSizeDelta(elements[index].Rectangle().SizeDelta());
    ItemSwap.Raise(elements[index].Instance, replacedIndex, index);
}

void RecyclableScrollView::OnScrolled() {
    if (recycling || elements.empty()) return;
    const float delta = content->AnchoredPosition().y - prevAnchoredPos.y;
    // ItemSwap handlers run during the pass. A scroll that they cause returns at the guard above
    // instead of changing the indices midway.
    recycling = true;
    const float shift = delta > 0 ? RecycleTopToBottom() : delta < 0 ? RecycleBottomToTop() : 0;
    recycling = false;
    if (shift != 0) {
        MoveContent(shift);
        // The start of the drag moves along, or a drag under way would take the shift back at its
        // next event.
        contentStartPosition.y += shift;
        FitContent();
    }
    // Taken after the shift, so that the shift is not read as a scroll next time.
    prevAnchoredPos = content->AnchoredPosition();
}

// Measures once and then counts, since cells keep their old places until FitContent. If the top
// edge is 250 past the bound, with cells of 100 and spacing 10, two cells go (100 < 250, 210 <
// 250) and the third stays (320 >= 250), which gives -220.
float RecyclableScrollView::RecycleTopToBottom() {
    const float overshoot = InView(CellOf(topElementIndex)).Max().y - RecyclingBounds().Max().y;
    float passed = 0;
    while (bottomElementIndex + 1 < ElementCount()) {
        RectTransform& cell = CellOf(topElementIndex);
        if (passed + cell.SizeDelta().y >= overshoot) break;
        passed += cell.SizeDelta().y + verticalLayout->spacing;
        cell.Owner().SetSiblingIndex(content->Owner().ChildCount() - 1);
        ShowInCell(++bottomElementIndex, topElementIndex++);
    }
    return -passed;
}

float RecyclableScrollView::RecycleBottomToTop() {
    float overshoot = RecyclingBounds().Min().y - InView(CellOf(bottomElementIndex)).Min().y;
    float entered = 0;
    while (topElementIndex > 0) {
        RectTransform& cell = CellOf(bottomElementIndex);
        if (cell.SizeDelta().y >= overshoot) break;
        overshoot -= cell.SizeDelta().y + verticalLayout->spacing;
        cell.Owner().SetSiblingIndex(0);
        ShowInCell(--topElementIndex, bottomElementIndex--);
        // Read after ShowInCell, when the cell has the height of the element that came in. The
        // overshoot above had to lose the height of the one that left.
        entered += cell.SizeDelta().y + verticalLayout->spacing;
    }
    return entered;
}

// Holds scrolling off while the layout settles, then passes the new height on to the cell.
// ElementExpandComplete is raised even if the element has closed, or has left its cell in the
// meantime.
Routine RecyclableScrollView::ResizeAfterExpansion(int index) {
    const Ref<ScrollViewElement> element = elements.at(index).Instance;
    // Its cell may be showing another element, or be gone by the time that the waits are over.
    const auto isShown = [&] { return element && element->IsLive(); };
    SetEnabled(false);
    co_await NextFrame{};
    co_await EndOfFrame{};
    if (isShown()) {
        CellOf(index).SetSizeDelta(element->Rectangle().SizeDelta());
        FitContent();
    }
    // An opened element whose bottom edge is 120 below the viewport moves the content up by 120.
    // One that already ends inside it moves nothing.
    if (isShown() && element->Expanded())
        MoveContent(std::max(Viewport().LocalRect().y - InView(CellOf(index)).y, 0.0f));
    SetEnabled(true);
    co_await NextFrame{};
    ElementExpandComplete.Raise();
}

void RecyclableScrollView::ReleaseElements() {
    // The list is emptied before the walk, so that code reached during a release already finds no
    // elements.
    for (const Element& element : std::exchange(elements, {})) {
        if (element.Instance) AssetLoadManager::ReleaseInstance(element.Instance->Owner());
    }
}

}  // namespace ringlets
