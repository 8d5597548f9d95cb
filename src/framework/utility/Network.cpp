/*
 * Sends one probe request and reduces its outcome to yes or no, either as a task to await or by
 * blocking the caller.
 */
#include "framework/utility/Network.h"

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"

namespace ringlets::Network {

namespace {

constexpr float kProbeTimeout = 5;  // seconds

// Reads the address anew for each probe, so a changed setting applies from the next one.
HttpRequest Probe() {
    return {.url = TheSettings().Get("connectivityProbeUrl"), .timeout = kProbeTimeout};
}

}  // namespace

Task<bool> CheckInternetConnectionAsync() {
    const HttpResponse response = co_await SendHttp(Probe());
    co_return response.result != HttpResult::ConnectionError;
}

bool CheckForInternetConnection() {
    return SendHttpAndWait(Probe()).IsSuccess();
}

}  // namespace ringlets::Network
