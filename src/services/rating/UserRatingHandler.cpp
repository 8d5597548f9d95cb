/*
 * Decides when the rating panel is offered and delivers the written feedback. TryToShowPanel
 * offers it once enough loads are counted, the ask-again date has passed and the network answers.
 * Feedback that meets a connection error is kept in the preferences, and a later TryToShowPanel
 * sends it instead of opening the panel. The flag isPanelOpen prevents a second panel, and
 * uploading holds the text on its way.
 */
#include "services/rating/UserRatingHandler.h"

#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/text/Unicode.h"
#include "framework/panels/UIManager.h"
#include "framework/utility/Network.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

constexpr std::string_view PENDING_FEEDBACK = "PENDING_FEEDBACK";
constexpr std::string_view TIMESTAMP_ASK_AGAIN = "TIMESTAMP_ASK_AGAIN";
constexpr std::string_view GAME_SCENE_LOAD_COUNTER = "GAME_SCENE_LOAD_COUNTER";
constexpr std::string_view IntervalCloseKey = "interval_close_key";
constexpr std::string_view IntervalVoteKey = "interval_vote_key";
constexpr std::string_view GameSceneLoadNecessary = "game_scene_load_b4vote";
constexpr std::int64_t secondsInADay = 86400;
constexpr float kOfferDelay = 1.5f;  // seconds

std::int64_t UnixSeconds() {
    return static_cast<std::int64_t>(TheClock().UnixTime());
}

void AskAgainAfter(int days) {
    // The date is stored as a float, which at present Unix times moves in steps of 128 seconds. An
    // interval of 7 days adds 604800 seconds, so the rounding does not matter, but the value is no
    // use for short waits.
    ThePreferences().SetFloat(TIMESTAMP_ASK_AGAIN, static_cast<float>(UnixSeconds() + days * secondsInADay));
}

}  // namespace

void UserRatingHandler::OnCreate() {
    Singleton::OnCreate();
    // Read once at creation, so remote values that arrive later do not change this instance.
    intervalClose = RemoteValue<int>(IntervalCloseKey);
    intervalVote = RemoteValue<int>(IntervalVoteKey);
    gameSceneLoadNecessary = RemoteValue<int>(GameSceneLoadNecessary);
}

void UserRatingHandler::Register() {
    Listen(EventBase::evSendUserFeedback, EventBase::evRateGame);
}

void UserRatingHandler::OnQuit() {
    Singleton::OnQuit();
    // An upload still under way at quitting is saved, so a later session can send it.
    if (!uploading.empty()) ThePreferences().SetString(PENDING_FEEDBACK, uploading);
}

void UserRatingHandler::OnEvent(const EventBase& event, std::string_view tag, Ref<Component>, const Param&) {
    if (event == EventBase::evRateGame) {
        // The panel that raised it opens the store page itself: a second one would stack on the first.
        AskAgainAfter(intervalVote);
        isPanelOpen = false;
    } else if (event == EventBase::evSendUserFeedback && !IsBlank(tag)) {
        // The tag is copied into a string of its own, because the coroutine may outlive the text
        // behind the view.
        Start(SendFeedbackToServer(std::string{tag}));
    }
}

void UserRatingHandler::IncreaseCounter() {
    ThePreferences().SetInt(GAME_SCENE_LOAD_COUNTER, ThePreferences().GetInt(GAME_SCENE_LOAD_COUNTER) + 1);
}

bool UserRatingHandler::IsDue() const {
    // The count must exceed the limit: with a limit of 5 the sixth load is the first that is due.
    // A missing counter reads as -1 and is not due at a limit of 0, while a missing date of -1
    // lies in the past and never holds back the first offer.
    return ThePreferences().GetInt(GAME_SCENE_LOAD_COUNTER, -1) > gameSceneLoadNecessary &&
           ThePreferences().GetFloat(TIMESTAMP_ASK_AGAIN, -1) < static_cast<double>(UnixSeconds());
}

Task<> UserRatingHandler::TryToShowPanel() {
    // The local tests come first, so the network is asked only when an offer is due.
    if (isPanelOpen || !IsDue() || !co_await Network::CheckInternetConnectionAsync()) co_return;
    if (const std::string pending = ThePreferences().GetString(PENDING_FEEDBACK); !IsBlank(pending)) {
        // A saved text that is already being sent is not sent twice. Either way no panel opens in
        // this call.
        if (pending != uploading) Start(SendFeedbackToServer(pending));
        co_return;
    }
    co_await Seconds(kOfferDelay);
    // Tested again because another call may have opened the panel during the waits above.
    if (!isPanelOpen) ShowPanelRate();
}

void UserRatingHandler::ShowPanelRate() {
    // The panel hides itself when it is closed.
    UIManager::Instance()
        ->CreatePanel(PanelType::Type::PanelRate)
        ->OnCloseClicked.Connect(this, [this](PossibleResponses response, const Ref<PanelBase>&) {
            // Votes and feedback arrive as events instead, and those paths reset isPanelOpen
            // themselves.
            if (response == PossibleResponses::CLOSE) OnPanelClosed();
        });
    isPanelOpen = true;
}

void UserRatingHandler::OnPanelClosed() {
    AskAgainAfter(intervalClose);
    isPanelOpen = false;
}

Routine UserRatingHandler::SendFeedbackToServer(std::string feedback) {
    const std::string urlSendFeedback = TheSettings().Url("feedbackUrl", "/mailing/insert_user_feedback.php");
    // Set before the wait, so that OnQuit and TryToShowPanel can see the upload while it runs.
    uploading = feedback;
    const HttpResponse response = co_await SendHttp(HttpRequest::PostJson(urlSendFeedback, feedback));
    // Another upload may have replaced the text during the wait, and its mark must stay.
    if (uploading == feedback) uploading.clear();
    LogMessage(EnumName(response.result));
    // Only a failed connection saves the text for another try. An answer with an error status
    // neither saves nor clears anything.
    if (response.result == HttpResult::ConnectionError) {
        ThePreferences().SetString(PENDING_FEEDBACK, feedback);
    } else if (response.IsSuccess()) {
        // Cleared only when the saved text is the one just delivered, so a different text that
        // still waits is kept.
        if (ThePreferences().GetString(PENDING_FEEDBACK) == feedback)
            ThePreferences().SetString(PENDING_FEEDBACK, "");
        AskAgainAfter(intervalVote);
    }
    isPanelOpen = false;
}

}  // namespace ringlets
