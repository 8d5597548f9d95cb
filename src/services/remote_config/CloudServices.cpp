#include "services/remote_config/CloudServices.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace ringlets {

namespace {

constexpr float kSignInTimeout = 10;         // seconds
constexpr std::size_t kIdentifierSize = 16;  // bytes

std::string SignInUrl() {
    return TheSettings().Url("signInUrl", "/sign-in/anonymous");
}

}  // namespace

std::string CloudServices::ProjectId() {
    return TheSettings().Get("cloudProjectId");
}

Task<> CloudServices::InitializeAsync() {
    if (!SignInUrl().empty()) installationId = LastingIdentifier("CloudInstallationId");
    co_return;
}

Task<> CloudServices::SignInAnonymouslyAsync() {
    const Json identity = {{"projectId", ProjectId()}, {"installationId", installationId}};
    HttpRequest request = HttpRequest::PostJson(SignInUrl(), JsonText(identity));
    request.timeout = kSignInTimeout;
    const HttpResponse response = co_await SendHttp(request);
    if (!response.IsSuccess()) throw Error{"The sign-in failed: " + response.error};

    const Json answer = ParseJson(response.body).value_or(nullptr);
    playerId = AsString(Member(answer, "playerId"));
    accessToken = AsString(Member(answer, "accessToken"));
    if (!IsSignedIn()) throw Error{"The sign-in's answer names no player"};
}

std::string LastingIdentifier(std::string_view key) {
    if (!ThePreferences().HasKey(key))
        ThePreferences().SetString(key, ToHex(UnpredictableBytes(kIdentifierSize)));
    return ThePreferences().GetString(key);
}

}  // namespace ringlets
