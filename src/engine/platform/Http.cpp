/*
 * Runs HTTP requests through libcurl, giving each its own `Transfer` with a private multi and easy
 * handle. `SendHttp` and `SendHttpAndWait` both call `Advance` until it returns true and then
 * `TakeResponse` once, since that moves the body out. They differ in what happens between the
 * calls: the first gives way until the next frame, the second sleeps on the network. The `Traffic`
 * count, raised and lowered by the lifetime of a `Transfer`, is what `IsHttpBusy` reads.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <memory>

#include "engine/core/AppState.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

// `Receive` checks this against the unpacked bytes, so a small compressed answer that grows past
// 33,554,432 bytes is cut off too.
constexpr std::size_t kLargestBody = 32 << 20;  // bytes
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kBlockingPollTime = 20;  // milliseconds

/// Servers need not send a reason phrase, and callers look for it in the error.
std::string StatusLine(int status) {
    static const std::map<int, std::string_view> kReasons{{400, "Bad Request"},
                                                          {401, "Unauthorized"},
                                                          {403, "Forbidden"},
                                                          {404, "Not Found"},
                                                          {405, "Method Not Allowed"},
                                                          {429, "Too Many Requests"},
                                                          {500, "Internal Server Error"},
                                                          {502, "Bad Gateway"},
                                                          {503, "Service Unavailable"},
                                                          {504, "Gateway Timeout"}};
    const auto reason = kReasons.find(status);
    return Concat("HTTP/1.1 ", status, " ", reason == kReasons.end() ? "Error" : reason->second);
}

/// Counts the requests under way.
struct Traffic {
    int transfers = 0;
};

/// One request under way.
class Transfer {
public:
    // Curl keeps the address of `body`, so a `Transfer` must stay where it was built until it is
    // destroyed. A GET is sent without its `body`, whatever that holds.
    explicit Transfer(const HttpRequest& request) {
        ++AppState<Traffic>().transfers;
        Aim(request);
        SetHeaders(request.headers);
        if (request.method != "GET") SetBody(request);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    ~Transfer() {
        curl_multi_remove_handle(multi.get(), easy.get());
        // The count may already be gone when a transfer is destroyed; asking for it with
        // `AppState` here could not tell that.
        if (auto* traffic = ExistingAppState<Traffic>()) --traffic->transfers;
    }

    /// Does what can be done without waiting; true once the request has ended.
    bool Advance() {
        int running = 0;
        // A failure of the multi handle ends the request too, or the callers would loop for ever.
        return curl_multi_perform(multi.get(), &running) != CURLM_OK || running == 0;
    }

    // Returns as soon as a socket has something to do, so the poll time is only the longest pause.
    void WaitForNetwork() { curl_multi_poll(multi.get(), nullptr, 0, kBlockingPollTime, nullptr); }

    HttpResponse TakeResponse() {
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
        // With no message the transfer never finished, as when the multi handle failed; the
        // made-up code turns that into a `ConnectionError`.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

        // After redirects this is the status of the last answer; it stays 0 when no answer came.
        HttpResponse response{HttpResult::Success, static_cast<int>(status), std::move(body)};
        // The -1 asks for the last request of a redirect chain, so the headers of the redirects
        // before it are left out.
        for (curl_header* field = nullptr;
             (field = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, field));) {
            response.headers.emplace_back(field->name, field->value);
        }
        if (code != CURLE_OK) {
            // A write error is what curl reports when `Receive` turns down a body that is too
            // large. The server did answer in both cases, so they are kept apart from connection
            // failures.
            const bool isUnusable = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.result = isUnusable ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response.error = curl_easy_strerror(code);
        } else if (status >= kFirstErrorStatus) {
            response.result = HttpResult::ProtocolError;
            response.error = StatusLine(response.status);
        }
        return response;
    }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // Taking fewer bytes than were offered makes curl stop with `CURLE_WRITE_ERROR`. The size
        // parameter is ignored because curl always passes 1 there.
        if (body.size() + count > kLargestBody) return 0;
        body.append(data, count);
        return count;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void Aim(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https must not be redirected to plain http, where its content
        // could be read on the way.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // The limit spans the whole transfer, redirects included: 30 becomes 30000 ms. Curl takes
        // 0 as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        // Keeps curl from using signals for its time-outs, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a stalled name look-up would be waited for
        Set(CURLOPT_ACCEPT_ENCODING, "");
    }

    void SetHeaders(const HttpFields& fields) {
        // Waiting for "100 Continue" would cost a second with servers that never send it.
        curl_slist* list = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : fields) {
            const std::string line =
                value.empty() ? name + ";" : Concat(name, ": ", value);  // ";" sends it empty
            // A line break inside a name or value would start a further header of its own, so such
            // a field is dropped and the rest are still sent.
            if (line.find_first_of("\r\n") == std::string::npos) list = curl_slist_append(list, line.c_str());
        }
        // Curl does not copy the list, so it has to live as long as the easy handle.
        headers.reset(list);
        Set(CURLOPT_HTTPHEADER, list);
    }

    void SetBody(const HttpRequest& request) {
        // The size goes first: the next option copies that many bytes, and without it would stop
        // at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Setting post fields already makes the request a POST; another method, such as PUT, only
        // replaces the verb.
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    // Declared last and so destroyed first, while the header list and the body it points to still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

HttpResponse NoAddress() {
    return {.error = "No address is set"};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

// Names and values are escaped one by one, so that only the separators stay bare: a = "x y" and b
// = "1&2" give "a=x%20y&b=1%262".
HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += Concat(body.empty() ? "" : "&", UrlEscape(name), "=", UrlEscape(value));
    return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {"POST", std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

// The request is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first suspension.
Task<HttpResponse> SendHttp(HttpRequest request) {
    if (request.url.empty()) co_return NoAddress();
    Transfer transfer{request};
    while (!transfer.Advance()) co_await NextFrame{};
    co_return transfer.TakeResponse();
}

HttpResponse SendHttpAndWait(const HttpRequest& request) {
    if (request.url.empty()) return NoAddress();
    Transfer transfer{request};
    while (!transfer.Advance()) transfer.WaitForNetwork();
    return transfer.TakeResponse();
}

bool IsHttpBusy() {
    return AppState<Traffic>().transfers > 0;
}

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : text) {
        if ((byte < 128 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            escaped += static_cast<char>(byte);
        } else {
            // The high four bits give the first digit and the low four the second: "/" is 47, so 2
            // and 15, written "%2F". A letter outside ASCII becomes one such group for each of its
            // UTF-8 bytes.
            escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return escaped;
}

}  // namespace ringlets
