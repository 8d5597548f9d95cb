#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace ringlets {

/// Names with their values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A request to an http or https address.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    float timeout = 30;  // seconds

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest PostJson(std::string url, std::string json);
};

enum class HttpResult {
    Success,
    ConnectionError,  // no server answered: also a time-out, a bad certificate and an empty address
    ProtocolError,    // a status from 400 up
    DataProcessingError,
};

/// How a request ended. The body of an error answer is kept.
struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string body;
    std::string error;  // such as "HTTP/1.1 404 Not Found"; never holds the address or a header
    HttpFields headers;

    bool IsSuccess() const { return result == HttpResult::Success; }
};

/// Sends a request without holding up the frames; certificates are verified. It never throws, and
/// with an empty address it is done at once.
Task<HttpResponse> SendHttp(HttpRequest request);
/// Holds up the frame until the request has ended.
HttpResponse SendHttpAndWait(const HttpRequest& request);
/// Whether a request is under way. The driver then lets real time pass.
bool IsHttpBusy();

/// Percent-encodes every byte but letters, digits and "-._~"; a space becomes "%20".
std::string UrlEscape(std::string_view text);

}  // namespace ringlets
