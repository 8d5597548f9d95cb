#pragma once

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"

/// The maker's web service, which holds the stores' documents, their pictures and the spreadsheet of texts.
namespace ringlets::WebService {

inline constexpr float Timeout = 20;  // seconds

/// Empty while the service has no address.
inline std::string Url(std::string_view path) {
    return TheSettings().Url("webServiceUrl", path);
}

inline Task<HttpResponse> Send(HttpRequest request) {
    request.timeout = Timeout;
    return SendHttp(std::move(request));
}

}  // namespace ringlets::WebService
