#include "services/analytics/AmplitudeClient.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/Application.h"
#include "services/analytics/AmplitudeUtils.h"

namespace ringlets {

namespace {

constexpr float kFlushInterval = 30;  // seconds
constexpr char kNoAddress[] = "0.0.0.0";

}  // namespace

void AmplitudeClient::Init(std::string key) {
    apiKey = std::move(key);
    TheApplication().Paused.Connect(this, &AmplitudeClient::OnPaused);
    OnPaused(false);
    FlushRegularly();
}

void AmplitudeClient::LogEvent(const std::string& evt, const AnalyticsProperties& properties) {
    if (isLogging) LogMessage("Analytics event ", evt);
    records.push_back(AmplitudeUtils::MakeRecord(evt, properties));
}

void AmplitudeClient::OnPaused(bool paused) {
    if (tracksSessionEvents) LogEvent(paused ? "session_end" : "session_start", Json::object());
    if (paused) Flush();
}

Task<> AmplitudeClient::FlushRegularly() {
    for (;;) {
        co_await RealSeconds(kFlushInterval);
        Flush();
    }
}

void AmplitudeClient::Flush() {
    if (records.empty()) return;
    BatchData batch{apiKey, std::exchange(records, {})};
    if (hasCoppaControl) {
        for (Json& record : batch.events) record["ip"] = kNoAddress;
    }
    SendHttp(HttpRequest::PostJson(serverUrl, batch.ToJson()));
}

}  // namespace ringlets
