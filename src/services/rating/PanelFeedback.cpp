/*
 * Connects the buttons of the feedback page and the store page to their signals, which the owner
 * of the page listens to.
 */
#include "services/rating/PanelFeedback.h"

#include "engine/render/RenderFields.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiImage.h"

namespace ringlets {

void PanelFeedback::OnCreate() {
    button = Owner().GetComponentInChildren<Button>();
    button->Clicked.Connect(this, &PanelFeedback::OnSendClicked);
    feedback = Owner().GetComponentInChildren<InputField>();
}

void PanelFeedback::OnSendClicked() {
    // Blank text leaves the button active, so the parent can still write something and send it.
    if (IsBlank(feedback->text)) return;
    OnClick.Raise(feedback->text);
    // Locked after the first accepted text, so further taps cannot send it again.
    button->interactable = false;
}

void PanelStoreRate::Describe(Fields& fields) {
    fields("playStore", playStore);
}

void PanelStoreRate::OnCreate() {
    const auto button = Owner().GetComponentInChildren<Button>();
    button->Clicked.Connect(this, &PanelStoreRate::OnVoteClicked);
    button->Owner().GetComponent<UiImage>()->sprite = playStore;
}

}  // namespace ringlets
