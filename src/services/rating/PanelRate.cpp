/*
 * Leads the parent through the pages of the rating panel, one shown at a time. A vote reaches
 * PanelLocalClick, which starts either the way to the store or the change to the feedback page;
 * both ways end in ShowFinalMessageAndClose. The outcome leaves as an event, evRateGame or
 * evSendUserFeedback, which UserRatingHandler picks up. Waiting is done in coroutines, so the
 * click handlers return at once.
 */
#include "services/rating/PanelRate.h"

#include "engine/platform/AppInfo.h"
#include "engine/text/Unicode.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridge/Bridge.h"
#include "services/rating/PanelFeedback.h"
#include "services/rating/PanelLocalRate.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

namespace {

constexpr std::string_view ANALYTICS_EVENT_RATE = "RATE";
constexpr std::string_view ANALYTICS_EVENT_RATE_VOTE = "Vote";
constexpr std::string_view ANALYTICS_EVENT_RATE_SEND_FEEDBACK = "Send";
constexpr std::string_view ANALYTICS_EVENT_RATE_CLOSE_PANEL = "Close";
// A vote of 3 still goes to the feedback page, and 4 is the first that leads to the store.
constexpr int kHighestLowVote = 3;
constexpr float kSecondsBeforeStore = 1;

void Report(std::string_view action, std::string_view label) {
    AnalyticsManager::LogEvent(ANALYTICS_EVENT_RATE, action, label, AnalyticsManager::LOG);
}

}  // namespace

// UserRatingHandler posts this text to the server as it is, so the keys are part of what the
// server receives.
std::string FeedbackClass::ToJson() const {
    return JsonText(
        {{"app_name", app_name}, {"app_version", app_version}, {"feedback", feedback}, {"vote", vote}});
}

void PanelRate::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    fields("panelLocalRate", panelLocalRate);
    fields("panelFeedback", panelFeedback);
    fields("panelFinalMessage", panelFinalMessage);
    fields("delayBeforeChangeView", delayBeforeChangeView);
    fields("delayBeforeClosing", delayBeforeClosing);
    fields("automaticClosePanel", automaticClosePanel);
}

void PanelRate::OnCreate() {
    PanelBase::OnCreate();
    UserRatingHandler::Instance();  // it must be listening by the time that feedback is sent
    ShowOnly(panelLocalRate);
}

void PanelRate::Register() {
    PanelBase::Register();
    panelLocalRate->OnClick.Connect(this, &PanelRate::PanelLocalClick);
    panelFeedback->OnClick.Connect(this, &PanelRate::PanelFeedbackClick);
    // UserRatingHandler connects to the same signal. This handler reports and hides, while that
    // one sets the date of the next offer.
    OnCloseClicked.Connect(this, [this](PossibleResponses, const Ref<PanelBase>&) { OnClosing(); });
}

void PanelRate::Unregister() {
    PanelBase::Unregister();
    panelLocalRate->OnClick.Disconnect(this);
    panelFeedback->OnClick.Disconnect(this);
    OnCloseClicked.Disconnect(this);
}

void PanelRate::ShowOnly(const Ref<PanelRateElement>& shown) {
    for (const auto& page :
         std::initializer_list<Ref<PanelRateElement>>{panelLocalRate, panelFeedback, panelFinalMessage}) {
        // Hidden pages are told so explicitly, because OnClosing later asks the pages themselves
        // which one is showing.
        page->Show(page == shown);
    }
}

void PanelRate::SetFeedbackPage() {
    ShowOnly(panelFeedback);
}

void PanelRate::PanelLocalClick(int vote) {
    // Kept for the feedback record, which is built only when the parent sends the text.
    _vote = vote;
    Start(vote > kHighestLowVote ? SubmitRate() : ChangeView(panelLocalRate, panelFeedback));
    Report(ANALYTICS_EVENT_RATE_VOTE, std::to_string(vote));
}

void PanelRate::PanelFeedbackClick(const std::string& feedback) {
    Report(ANALYTICS_EVENT_RATE_SEND_FEEDBACK, "");
    // Blank text posts no event, but the thank-you page still follows.
    if (!IsBlank(feedback)) {
        // The values are matched by position to the fields of FeedbackClass, so a new order there
        // would swap the texts without a compile error.
        const FeedbackClass record{FrameworkMaster::Instance()->GetConfigData()->App_Bundle,
                                   TheAppInfo().version, feedback, _vote};
        // The JSON travels as the tag of the event, which is where UserRatingHandler::OnEvent
        // reads it.
        Post(EventBase::evSendUserFeedback, record.ToJson(), nullptr);
    }
    Start(ShowFinalMessageAndClose(panelFeedback, delayBeforeClosing));
}

void PanelRate::ClosePanel() {
    // The panel may already be leaving when the delay ends, for instance because the parent closed
    // it meanwhile. Then it must not be closed a second time.
    if (automaticClosePanel && !IsLeaving()) CloseButtonClicked();
}

void PanelRate::OnClosing() {
    // Shows at which page the parent gave up. On the final message neither page is showing, so a
    // normal end is not reported as a close.
    if (panelLocalRate->IsShowing()) {
        Report(ANALYTICS_EVENT_RATE_CLOSE_PANEL, "PanelRate");
    } else if (panelFeedback->IsShowing()) {
        Report(ANALYTICS_EVENT_RATE_CLOSE_PANEL, "PanelFeedback");
    }
    Hide();
}

// The pages are taken by value because the coroutine goes on after the caller's arguments are
// gone. The old page stays visible during the delay; without an old page the new one appears at
// once.
Routine PanelRate::ChangeView(Ref<PanelRateElement> exiting, Ref<PanelRateElement> entering) {
    if (exiting) {
        co_await Seconds(delayBeforeChangeView);
        exiting->Show(false);
    }
    if (entering) entering->Show(true);
}

Routine PanelRate::SubmitRate() {
    co_await Seconds(kSecondsBeforeStore);
    // Makes UserRatingHandler put off the next offer by the vote interval.
    Post(EventBase::evRateGame);
    Bridge::Instance()->OpenReviewPage();
    co_await ShowFinalMessageAndClose(panelLocalRate, delayBeforeClosing);
}

Routine PanelRate::ShowFinalMessageAndClose(Ref<PanelRateElement> exiting, float delayBeforeClose) {
    co_await ChangeView(exiting, panelFinalMessage);
    // Real time, so the message also goes away while game time stands still.
    co_await RealSeconds(delayBeforeClose);
    ClosePanel();
}

}  // namespace ringlets
