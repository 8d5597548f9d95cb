/*
 * Ties a sign-up form to the newsletter manager and turns the manager's signals into a single
 * closing of the panel. The base class does the wiring and the calls to the manager; the panel
 * overrides its handlers to add what is seen. A press on subscribe swaps the form for a waiting
 * view, and Conclude then lets only the first outcome through.
 */
#include "promo/newsletter/NewsletterPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/UIManager.h"
#include "promo/newsletter/NewsletterManager.h"

namespace ringlets {

namespace {

constexpr std::string_view errorKey = "newsletter_error_email";
constexpr std::string_view successKey = "newsletter_subscribed_ok";
constexpr float kMessageSeconds = 2.5f;

void ShowMessage(std::string_view key) {
    UIManager::Instance()
        ->CreatePanel(PanelType::Type::PanelMessage, true, true, kMessageSeconds)
        ->SetText(Localized(key));
}

}  // namespace

void NewsletterSubscriber::Describe(Fields& fields) {
    fields("inputField", inputField);
    fields("subscribeButton", subscribeButton);
    fields("delayButton", delayButton);
}

void NewsletterSubscriber::OnFirstFrame() {
    // These point to virtual methods, so a press or a signal reaches the override of the derived
    // form.
    subscribeButton->Clicked.Connect(this, &NewsletterSubscriber::Subscribe);
    delayButton->Clicked.Connect(this, &NewsletterSubscriber::Delay);
    NewsletterManager& manager = *NewsletterManager::Instance();
    manager.OnError.Connect(this, &NewsletterSubscriber::OnError);
    manager.OnSubscribed.Connect(this, &NewsletterSubscriber::OnSubscribeSuccess);
    manager.OnUpdatedData.Connect(this, &NewsletterSubscriber::OnUpdateSuccess);
}

void NewsletterSubscriber::Subscribe() {
    // Phone keyboards add a space after a suggested word.
    NewsletterManager::Subscribe(std::string{Trim(inputField->text)});
}

void NewsletterSubscriber::Delay() {
    NewsletterManager::SetStatus(NewsletterManager::SubscribeStatus::Delayed);
}

void NewsletterPanel::Describe(Fields& fields) {
    NewsletterSubscriber::Describe(fields);
    fields("canvasSubscribe", canvasSubscribe);
    fields("canvasWait", canvasWait);
}

void NewsletterPanel::Subscribe() {
    NewsletterSubscriber::Subscribe();
    // If the sign-up fails while the call above is still running, OnError has already closed the
    // panel, and the waiting view must not come up on it.
    if (isConcluded) return;
    canvasSubscribe->SetShown(false);
    canvasWait->SetShown(true);
}

void NewsletterPanel::Delay() {
    // After an outcome a late press is dropped, so Delayed cannot overwrite a status of Completed.
    if (!Conclude()) return;
    NewsletterSubscriber::Delay();
    ClosePanel();
}

void NewsletterPanel::OnSubscribeSuccess() {
    // A finished sign-up raises OnSubscribed and then OnUpdatedData, and both lead here. The
    // second finds the panel concluded, so the message appears once.
    if (Conclude()) Start(ShowSuccess());
}

void NewsletterPanel::OnError(const NewsletterProvider::Response&) {
    if (!Conclude()) return;
    ClosePanel();
    ShowMessage(errorKey);
}

bool NewsletterPanel::Conclude() {
    canvasSubscribe->interactable = false;
    // The exchange yields the old flag: the first call gets false and returns true, later ones get
    // true and return false.
    return !std::exchange(isConcluded, true);
}

Routine NewsletterPanel::ShowSuccess() {
    ShowMessage(successKey);
    co_await NextFrame{};
    ClosePanel();
}

void NewsletterPanel::ClosePanel() {
    Owner().GetComponent<PanelBase>()->Hide();
}

}  // namespace ringlets
