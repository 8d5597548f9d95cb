/*
 * Runs a newsletter sign-up as a chain of provider calls: ask for the member's status, add the
 * member if needed, then set the tags, with the callback of one step starting the next. The status
 * answer is held in getStatusResponse meanwhile, because both later calls take it. Status and
 * email are kept as one JSON preference, written at each change and read back on the first frame.
 * The end of the chain raises OnSubscribed and OnUpdatedData; a failure at any step raises OnError
 * instead.
 */
#include "promo/newsletter/NewsletterManager.h"

#include "engine/platform/Preferences.h"
#include "framework/storage/Serializer.h"

namespace ringlets {

namespace {

using Result = NewsletterProvider::Result;

constexpr std::string_view DataPrefsKey = "NewsletterData";
constexpr std::string_view kUnknownMember = "404 Not Found";

}  // namespace

void NewsletterManager::SetStatus(SubscribeStatus status) {
    Instance()->data.status = status;
    Instance()->SaveData();
}

void NewsletterManager::SetEmail(std::string email) {
    Instance()->data.email = std::move(email);
    Instance()->SaveData();
}

void NewsletterManager::Subscribe(std::string email) {
    Instance()->Start(Instance()->GettingStatus(std::move(email)));
}

void NewsletterManager::UpdateData(std::string email, Response getResponse) {
    Instance()->Start(Instance()->UpdatingData(std::move(email), std::move(getResponse)));
}

void NewsletterManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("provider", provider);
}

void NewsletterManager::OnFirstFrame() {
    // A spare instance stops here, so it neither touches the stored record nor repeats a sign-up.
    if (!IsTheInstance()) return;
    Singleton::OnFirstFrame();
    InitData();
    if (data.status == SubscribeStatus::ToCompleteSilent) TryCompleteSilently();
}

void NewsletterManager::InitData() {
    const std::optional<Json> stored = ParseJson(ThePreferences().GetString(DataPrefsKey));
    // Missing, unreadable or non-object text leaves data as it is, by default FirstShow with an
    // empty email, and writes that out at once.
    if (stored && stored->is_object()) {
        // The number is the enumerator's position, so a stored 2 reads back as ToCompleteSilent.
        // Reordering the enum would change the meaning of records already saved.
        data = {static_cast<SubscribeStatus>(AsInt(Member(*stored, "status"))),
                AsString(Member(*stored, "email"))};
    } else {
        SaveData();
    }
}

void NewsletterManager::SaveData() const {
    const Json json = {{"status", static_cast<int>(data.status)}, {"email", data.email}};
    ThePreferences().SetString(DataPrefsKey, JsonText(json));
    Serializer::Prefs().Save();
}

void NewsletterManager::TryCompleteSilently() {
    // With no address nothing is sent and the status stays ToCompleteSilent, so the next start
    // comes here again.
    if (!data.email.empty()) Subscribe(data.email);
}

// The address is taken by value because the routine may be suspended long after its caller's
// string is gone.
Routine NewsletterManager::GettingStatus(std::string email) {
    if (provider) {
        co_await provider->GetStatus(email, std::bind_front(&NewsletterManager::OnGetStatusResponse, this));
    } else {
        Fail({.result = Result::InvalidApiKeyFormat, .message = "The newsletter has no provider"});
    }
}

Routine NewsletterManager::Subscribing(std::string email, Response getResponse) {
    co_await provider->Subscribe(email, getResponse,
                                 std::bind_front(&NewsletterManager::OnSubscribeResponse, this));
}

Routine NewsletterManager::UpdatingData(std::string email, Response getResponse) {
    co_await provider->UpdateData(email, getResponse,
                                  std::bind_front(&NewsletterManager::OnUpdateDataResponse, this));
}

void NewsletterManager::OnGetStatusResponse(const Response& response) {
    getStatusResponse = response;
    const bool isMember = response.result == Result::Success;
    // An address unknown to the list comes back as a ProtocolError whose message contains "404 Not
    // Found". That is no failure but the usual start of a new sign-up; a ProtocolError with other
    // text goes to Fail.
    const bool isStranger =
        response.result == Result::ProtocolError && Contains(response.message, kUnknownMember);
    if (isMember && provider->HasAlreadySubscribed(response)) {
        UpdateData(data.email, response);
    } else if (isMember || isStranger) {
        Start(Subscribing(data.email, response));
    } else {
        Fail(response);
    }
}

void NewsletterManager::OnSubscribeResponse(const Response& response) {
    if (response.result != Result::Success) return Fail(response);
    // Completed is saved before the tags are set, so a failure of the tags alone does not undo it.
    SetStatus(SubscribeStatus::Completed);
    // Another sign-up may have ended meanwhile, and taken the status answer with it.
    UpdateData(data.email, getStatusResponse.value_or(Response{}));
}

void NewsletterManager::OnUpdateDataResponse(const Response& response) {
    if (response.result != Result::Success) return Fail(response);
    // State is settled before the signals, so a listener already sees Completed.
    getStatusResponse.reset();
    SetStatus(SubscribeStatus::Completed);
    OnSubscribed.Raise();
    OnUpdatedData.Raise();
}

// The stored status is left alone, so a sign-up marked ToCompleteSilent is tried again at the next
// start.
void NewsletterManager::Fail(const Response& response) {
    getStatusResponse.reset();
    OnError.Raise(response);
}

}  // namespace ringlets
