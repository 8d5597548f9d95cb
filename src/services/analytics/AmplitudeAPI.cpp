#include "services/analytics/AmplitudeAPI.h"

#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/AppEvents.h"
#include "framework/utility/Network.h"

namespace ringlets {

namespace {

constexpr std::string_view EventsQueueKey = "AmplitudeEventsQueue";
constexpr std::string_view NullString = "NULL";

}  // namespace

void AmplitudeAPI::Describe(Fields& fields) {
    fields("sendRate", sendRate);
    fields("maxQueueSize", maxQueueSize);
}

void AmplitudeAPI::Write(std::string_view log) {
    LogMessage("AmplitudeAPI - ", log);
}

void AmplitudeAPI::StartReporting() {
    auto& quit = AppEvents::Instance()->ApplicationQuit;
    quit.Disconnect(this);
    quit.Connect(this, &AmplitudeAPI::OnApplicationQuit);
    SendPreviousEvents();
    AmplitudeUtils::GetSessionID();
    FlushEvents();
}

void AmplitudeAPI::LogException(const std::string& evt, const AnalyticsProperties& parameters) {
    AmplitudeProvider::LogException(evt, parameters);
    if (isAnalyticsExceptionEnabled) SerializeQueue();
}

void AmplitudeAPI::Log(const std::string& evt, const AnalyticsProperties& parameters) {
    if (std::ssize(EventsQueue) < maxQueueSize)
        EventsQueue.push_back(AmplitudeUtils::MakeRecord(evt, AsTexts(parameters)));
}

Task<> AmplitudeAPI::FlushEvents() {
    for (;;) {
        co_await RealSeconds(static_cast<float>(sendRate));
        co_await TrySendQueue(&EventsQueue);
    }
}

Task<> AmplitudeAPI::SendPreviousEvents() {
    const std::string stored = ThePreferences().GetString(EventsQueueKey, NullString);
    if (stored == NullString) co_return;
    const auto records = ParseJson(stored);
    if (!records || !(records->is_array() || records->is_null()) ||
        !std::all_of(records->begin(), records->end(), std::mem_fn(&Json::is_object))) {
        LogError("Non sono riuscito a deserializzare la coda di eventi");
        co_return;
    }
    Queue restored(records->begin(), records->end());
    co_await TrySendQueue(&restored);
    // An exception of this run may have stored its own queue in the meantime.
    if (ThePreferences().GetString(EventsQueueKey) == stored)
        ThePreferences().SetString(EventsQueueKey, NullString);
}

Task<> AmplitudeAPI::TrySendQueue(Queue* queue) {
    if (queue->empty() || !co_await Network::CheckInternetConnectionAsync()) co_return;
    co_await SendBatchEvents({ApiKey(), std::exchange(*queue, {})});
}

Task<> AmplitudeAPI::SendBatchEvents(BatchData batch) {
    co_await SendHttp(HttpRequest::PostJson(ApiAddress(), batch.ToJson()));
}

void AmplitudeAPI::OnApplicationQuit() {
    if (EventsQueue.empty()) return ThePreferences().SetString(EventsQueueKey, NullString);
    if (!SerializeQueue()) LogError("Non sono riuscito a serializzare la coda di eventi");
}

bool AmplitudeAPI::SerializeQueue() {
    ThePreferences().SetString(EventsQueueKey, JsonText(Json(EventsQueue)));
    return ThePreferences().Save();
}

}  // namespace ringlets
