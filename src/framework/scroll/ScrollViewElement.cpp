/*
 * Opens and closes an entry when its header is clicked, turning the arrow, switching the body and
 * telling the list through OnExpand.
 */
#include "framework/scroll/ScrollViewElement.h"

namespace ringlets {

void ScrollViewElement::Describe(Fields& fields) {
    fields("headerButton", headerButton);
    fields("expandArrowRect", expandArrowRect);
    fields("body", body);
}

void ScrollViewElement::OnCreate() {
    if (CanExpand()) headerButton->Clicked.Connect(this, [this] { SetExpanded(!expanded); });
}

void ScrollViewElement::SetExpanded(bool value) {
    // Without a header or a body the request ends as closed, and no signal is raised.
    expanded = value && CanExpand();
    if (!CanExpand()) return;
    if (expandArrowRect) expandArrowRect->Owner().SetLocalScale({1, expanded ? -1 : 1, 1});
    body->SetActive(expanded);
    OnExpand.Raise();
    Start(OnExpanded());
}

Routine ScrollViewElement::OnExpanded() {
    // The body shows only once the list has made room for it.
    co_await NextFrame{};
    // Without a CanvasGroup the body simply shows as soon as it is active.
    if (const auto group = body->GetComponent<CanvasGroup>()) group->alpha = expanded ? 1 : 0;
}

}  // namespace ringlets
