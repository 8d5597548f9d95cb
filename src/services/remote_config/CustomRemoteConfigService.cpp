#include "services/remote_config/CustomRemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Settings.h"
#include "services/remote_config/CloudServices.h"

namespace ringlets {

namespace {

constexpr char DefaultConfigKey[] = "settings";
constexpr char PluginVersion[] = "3.1.3";
constexpr char CoreInitError[] =
    "The core service is not initialised, so the remote settings may be empty or incomplete. See "
    "docs/settings.md.";
constexpr char AuthInitError[] =
    "The authentication service is not initialised, so the remote settings may be empty or incomplete. See "
    "docs/settings.md.";
constexpr float kFetchTimeout = 10;  // seconds

/// The members of the request that are ever set.
struct RemoteConfigRequest {
    std::string projectId;
    std::string userId;
    std::string playerId;
    std::string environmentId;
    bool isDebugBuild = false;
};

struct FetchSignal {
    Signal<const ConfigResponse&> completed;
};

HttpRequest MakeRequest(std::string payload) {
    const auto& identity = AppState<RemoteConfigRequest>();
    if (identity.userId.empty()) LogWarning(CoreInitError);
    if (identity.playerId.empty()) LogWarning(AuthInitError);
    auto request =
        HttpRequest::PostJson(TheSettings().Url("remoteConfigUrl", "/settings"), std::move(payload));
    request.timeout = kFetchTimeout;
    request.headers.emplace_back("Authorization", "Bearer " + TheCloud().AccessToken());
    request.headers.emplace_back("Installation-Id", identity.userId);
    request.headers.emplace_back("Player-Id", identity.playerId);
    return request;
}

}  // namespace

Signal<const ConfigResponse&>& CustomRemoteConfigService::FetchCompleted() {
    return AppState<FetchSignal>().completed;
}

void CustomRemoteConfigService::SetEnvironmentID(std::string environmentID) {
    AppState<RemoteConfigRequest>().environmentId = std::move(environmentID);
}

Task<ConfigResponse> CustomRemoteConfigService::FetchConfigsAsync() {
    SetRequest();
    const HttpResponse answer = co_await SendHttp(MakeRequest(PreparePayloadWithConfigType()));
    const ConfigResponse response = answer.IsSuccess()
                                        ? ParseResponse(ConfigOrigin::Remote, answer.headers, answer.body)
                                        : ConfigResponse{};
    FetchCompleted().Raise(response);
    co_return response;
}

void CustomRemoteConfigService::SetRequest() {
    auto& request = AppState<RemoteConfigRequest>();
    request.projectId = CloudServices::ProjectId();
    request.isDebugBuild = TheAppInfo().isDebugBuild;
    request.userId = TheCloud().InstallationId();
    request.playerId = TheCloud().PlayerId();
}

std::string CustomRemoteConfigService::PreparePayloadWithConfigType() {
    const auto& request = AppState<RemoteConfigRequest>();
    return JsonText({
        {"projectId", request.projectId},
        {"userId", request.userId},
        {"isDebugBuild", request.isDebugBuild},
        {"configType", DefaultConfigKey},
        {"playerId", request.playerId.empty() ? Json() : Json(request.playerId)},
        {"analyticsUserId", request.userId},
        {"configAssignmentHash", nullptr},
        {"key", nullptr},
        {"type", nullptr},
        {"schemaId", nullptr},
        {"customUserId", nullptr},
        {"environmentId", request.environmentId},
        {"packageVersion", Concat(PluginVersion, "+RCR")},
        {"originService", "remote-config"},
        {"attributionMetadata", nullptr},
        {"attributes", {{"engine", Json::object()}, {"app", Json::object()}, {"user", Json::object()}}},
    });
}

ConfigResponse CustomRemoteConfigService::ParseResponse(ConfigOrigin origin, HttpFields headers,
                                                        std::string_view body) {
    ConfigResponse response{.origin = origin, .headers = std::move(headers)};
    if (response.headers.empty()) return response;
    std::string problem = "it is not an object";
    if (auto document = ParseJson(body, &problem); document && document->is_object()) {
        response.status = ConfigRequestStatus::Success;
        response.body = std::move(*document);
    } else {
        LogWarning("config response is not valid JSON:\n\n", problem);
    }
    return response;
}

const Json& CustomRemoteConfigService::SettingsOf(const ConfigResponse& configResponse) {
    return Member(Member(configResponse.body, "configs"), DefaultConfigKey);
}

ConfigValues CustomRemoteConfigService::ParseConfigValues(const ConfigResponse& configResponse) {
    ConfigValues values;
    const Json& settings = SettingsOf(configResponse);
    if (configResponse.status != ConfigRequestStatus::Success || !settings.is_object()) return values;
    for (const auto& setting : settings.items())
        values.emplace_back(setting.key(), GetString(settings, setting.key()));
    return values;
}

std::string CustomRemoteConfigService::GetString(const Json& config, std::string_view key) {
    const Json& value = Member(config, key);
    if (value.is_boolean()) return Concat(AsBool(value));
    if (value.is_number_float()) return NumberText(AsDouble(value));
    return value.is_structured() ? JsonText(value) : AsString(value);
}

}  // namespace ringlets
