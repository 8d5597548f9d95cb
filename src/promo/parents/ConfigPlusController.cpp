/*
 * Drives the parents' tab, which shows one of three pages at a time. Signals from the stars, the
 * mail buttons and the question rows are joined in Register and dropped in Unregister, which also
 * asks for landscape again. A good rating leads to the store's review page and a lower one to a
 * feedback page. A pressed question arrives as two keys, which are turned into texts before the
 * answer's page is shown.
 */
#include "promo/parents/ConfigPlusController.h"

#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "framework/panels/UIManager.h"
#include "framework/utility/Utility.h"
#include "framework/widgets/AutoSizeText_Area.h"
#include "promo/parents/FAQPageController.h"
#include "promo/parents/TovarinePlusBarController.h"
#include "services/bridge/Bridge.h"
#include "services/rating/PanelLocalRate.h"
#include "services/rating/PanelRate.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

namespace {

constexpr int kLeastStarsForReview = 4;
constexpr float kRedirectSeconds = 1;
constexpr std::string_view kMailSubject = "TovarineApp Assistance";

}  // namespace

void ConfigPlusController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ratingArea", ratingArea);
    fields("faqController", faqController);
    fields("question", question);
    fields("answer", answer);
    fields("scrollTransform", scrollTransform);
    fields("answerTextArea", answerTextArea);
    fields("emailLink", emailLink);
    fields("firstPage", firstPage);
    fields("faqPage", faqPage);
    fields("singleFaqPage", singleFaqPage);
    fields.Method("SwitchPage", this, &ConfigPlusController::SwitchPage);
    fields.Method("GoToSettings", this, &ConfigPlusController::GoToSettings);
}

void ConfigPlusController::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Whatever the scene left visible, the tab starts with just its first page.
    SwitchPage(firstPage);
}

void ConfigPlusController::Register() {
    // One signal serves all question rows, so rows created later, from the online table, are heard
    // without another connection.
    FAQEntry::btnToFAQAnswerPressed().Connect(this, &ConfigPlusController::ShowFAQAnswer);
    ratingArea->OnClick.Connect(this, &ConfigPlusController::OnStarsClicked);
    Listen(EventBase::evSubscribeNewsletter);
    for (const auto& button : emailLink)
        button->Clicked.Connect(this, &ConfigPlusController::OnEmailLinkClick);
}

void ConfigPlusController::Unregister() {
    // The signal belongs to the app's state and not to this tab, so the connection has to be
    // dropped by hand.
    FAQEntry::btnToFAQAnswerPressed().Disconnect(this);
    ratingArea->OnClick.Disconnect(this);
    for (const auto& button : emailLink) button->Clicked.Clear();
    // Leaving from the upright tab would otherwise carry that orientation into the next scene. An
    // app that was upright from the start is not turned.
    TovarinePlusBarController::RestoreOrientation();
}

// The newsletter event is the only one Register listens to, so the arguments need no check.
void ConfigPlusController::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    UIManager::Instance()->CreatePanelByName("PanelNewsletter");
}

void ConfigPlusController::SwitchPage(Ref<CanvasGroup> nextPage) {
    // Hiding all three first means the caller need not know which page was open, and asking for
    // the open page again does no harm.
    for (const auto& page : {firstPage, faqPage, singleFaqPage}) page->SetShown(false);
    nextPage->SetShown(true);
}

void ConfigPlusController::OnEmailLinkClick() {
    // The subject holds a space, which cannot stand unescaped in a URL.
    OpenUrl(Concat("mailto:", OrluxConstants::Tovarineapp_Mail(),
                   "?subject=", Utility::MyEscapeURL(kMailSubject), "&body="));
}

void ConfigPlusController::OnStarsClicked(int starsNumber) {
    // The limit counts as good: 4 stars go to the store, 3 to the feedback page.
    if (starsNumber >= kLeastStarsForReview) {
        Start(RedirectToStore());
    } else {
        UserRatingHandler::Instance();  // nothing else delivers what the parent is about to write
        UIManager::Instance()->CreatePanelByName("PanelRate").As<PanelRate>()->SetFeedbackPage();
    }
}

Routine ConfigPlusController::RedirectToStore() {
    co_await Seconds(kRedirectSeconds);
    Bridge::Instance()->OpenReviewPage();
}

void ConfigPlusController::ShowFAQAnswer(const std::string& questionKey, const std::string& answerKey) {
    // All answers share one scroll area, which may still be scrolled down from the last one read.
    // Only the height is reset; x stays.
    scrollTransform->SetAnchoredPosition({scrollTransform->AnchoredPosition().x, 0});
    ShowParagraph(*answer, faqController->GetFAQLocalization(answerKey));
    ShowParagraph(*question, faqController->GetFAQLocalization(questionKey));
    SwitchPage(singleFaqPage);
    // Sizing starts last, when the label has its new text and its page is shown.
    Start(answerTextArea->AutoSize());
}

}  // namespace ringlets
