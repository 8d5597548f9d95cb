/*
 * Talks to the mailing-list service about one member at a time: reads the status, adds or updates
 * the member, or changes the tags. Each of the three calls builds its address from the key and
 * goes through SendRequest, where Exchange checks the input and sends, and Deliver reports to the
 * callback. Answers carry the body inside their message text, and the parsing functions search
 * that text. The answer to GetMemberStatus is meant to be handed on to UpdateMemberTags, which
 * decides from it which tags to switch off.
 */
#include "promo/newsletter/MailChimp.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EnumNames.h"
#include "engine/platform/Settings.h"
#include "promo/newsletter/NewsletterManager.h"

namespace ringlets::MailChimp {

namespace {

using Result = NewsletterProvider::Result;

constexpr std::string_view kMemberPath = "/3.0/lists/{1}/members/{2}";
constexpr std::string_view kMessageStart = "MailChimp — ";
constexpr int kFirstRedirectStatus = 300;

/// Empty while the service has no address.
std::string MemberUrlFormat(std::string_view ending) {
    // An address from the settings wins. Otherwise one is put together from the domain, with "{0}"
    // left for the data centre, and with neither the result is empty.
    const std::string path = Concat(kMemberPath, ending);
    const std::string whole = TheSettings().Url("mailingListUrl", path);
    const std::string domain = TheSettings().Get("mailingListDomain");
    return !whole.empty() || domain.empty() ? whole : Concat("https://{0}.", domain, path);
}

/// Bytes beyond ASCII count as letters.
bool IsLetterOrDigit(unsigned char c) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may hold.
    return c >= 0x80 || std::isalnum(c);
}

/// Whether it is runs of letters, digits and `symbols`, joined by single points.
bool IsDotted(std::string_view text, std::string_view symbols) {
    const auto isAllowed = [symbols](char c) {
        return IsLetterOrDigit(c) || symbols.find(c) != symbols.npos;
    };
    // A point at either end or two in a row leaves an empty run, so "a..b" is refused.
    return std::ranges::all_of(Split(text, '.'), [&](const std::string& run) {
        return !run.empty() && std::ranges::all_of(run, isAllowed);
    });
}

/// The value of the first JSON member of that name that holds one quoted word.
std::optional<std::string> FindWordMember(std::string_view text, std::string_view name) {
    // The opening quote of the value is part of the search, so a number such as "status":404 is
    // passed over. So is a member with a space after its colon.
    const std::string opening = Concat("\"", name, "\":\"");
    for (std::size_t at; (at = text.find(opening)) != text.npos;) {
        // Each match is cut off before its value is judged, so the search always moves forward. A
        // value such as "not found" stops at the space, fails the test for a closing quote, and
        // the loop looks for the next member.
        text.remove_prefix(at + opening.size());
        const auto end =
            std::ranges::find_if_not(text, [](char c) { return IsLetterOrDigit(c) || c == '_'; });
        if (end != text.begin() && end != text.end() && *end == '"') return std::string{text.begin(), end};
    }
    return std::nullopt;
}

Response Refusal(Result result, std::string_view reason) {
    return {.result = result, .message = Concat(kMessageStart, reason)};
}

Response AnswerOf(const HttpResponse& http) {
    // Tested first, since without a connection there is no status worth judging.
    if (http.result == HttpResult::ConnectionError)
        return {Result::ConnectionError, http, Concat(kMessageStart, "Network error: ", http.error)};
    // Redirects, from 300 up, are reported as protocol errors. The body goes into the message in
    // both cases, because TryParseStatus and TryGetTags read it from there.
    if (http.IsSuccess() && http.status < kFirstRedirectStatus)
        return {Result::Success, http,
                Concat(kMessageStart, "Request success ", http.status, "\n", http.body)};
    return {Result::ProtocolError, http,
            Concat(kMessageStart, "Request error ", http.status, ": ", http.error, "\n", http.body)};
}

Task<Response> Exchange(HttpRequest request, std::string email) {
    // An empty address means a key without a data centre or a service without an address, and both
    // get this same result. Nothing is sent or stored then.
    if (request.url.empty()) co_return Refusal(Result::InvalidApiKeyFormat, "Invalid API Key format");
    if (std::string reason; !IsValidEmail(email, reason))
        co_return Refusal(Result::InvalidEmailFormat, "Invalid email: " + reason);
    // The address is handed over once it has passed the check but before sending, so it is kept
    // even when the request fails.
    NewsletterManager::SetEmail(email);
    co_return AnswerOf(co_await SendHttp(request));
}

Routine Deliver(Task<Response> exchange, Callback callback) {
    const Response response = co_await exchange;
    // The status is set before the callback runs, so the callback already finds it in place.
    // Refusals reach the callback too, but leave the status alone.
    if (response.result == Result::ConnectionError)
        NewsletterManager::SetStatus(NewsletterManager::SubscribeStatus::ToCompleteSilent);
    if (callback) callback(response);
}

// This is no coroutine: it copies what it needs into the request before it returns, so its
// reference parameters need not outlive the call.
Routine SendRequest(const std::string& apiKey, const MailChimpRequest& apiRequest, std::string url,
                    const std::string& method, Callback callback) {
    HttpRequest request{
        .method = method,
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}, {"Authorization", "apikey " + apiKey}},
        .body = method == "GET" ? "" : apiRequest.ToJson()};
    return Deliver(Exchange(std::move(request), apiRequest.email_address), std::move(callback));
}

}  // namespace

Routine GetMemberStatus(std::string apiKey, std::string listID, std::string email, Callback callback) {
    const std::string url = BuildUrl(MemberUrlFormat("?fields=status,tags"), apiKey, {listID, email});
    co_await SendRequest(apiKey, MailChimpRequest{email}, url, "GET", callback);
}

Routine AddOrUpdateMember(std::string apiKey, std::string listID, std::string email, Callback callback) {
    const std::string url = BuildUrl(MemberUrlFormat(""), apiKey, {listID, email});
    // The member is entered as Pending, so an answer that repeats this status does not count as
    // subscribed.
    co_await SendRequest(apiKey, MailChimpMemberRequest{email, SubscribeStatus::Pending}, url, "PUT",
                         callback);
}

Routine UpdateMemberTags(std::string apiKey, std::string listID, std::string email, Response getResponse,
                         Callback callback) {
    const std::string url = BuildUrl(MemberUrlFormat("/tags"), apiKey, {listID, email});
    MailChimpMemberTagsRequest request{email};
    // Old tags are switched off only for a member who is known and not subscribed. In other cases
    // the request just switches this app's tags on.
    if (const auto tags = MustDeleteTags(getResponse)) request.AddInactiveTags(*tags);
    co_await SendRequest(apiKey, request, url, "POST", callback);
}

std::string BuildUrl(std::string_view urlFormat, std::string_view apiKey,
                     const std::vector<std::string>& args) {
    // The data centre is what follows the last dash: "abc-us6" gives "us6". With no dash, or
    // nothing after it, the empty result makes Exchange refuse the request.
    const std::size_t dash = apiKey.rfind('-');
    if (dash == apiKey.npos || dash + 1 == apiKey.size()) return "";
    std::string url = ReplaceAll(urlFormat, "{0}", apiKey.substr(dash + 1));
    // Arguments count from zero and placeholders from one, so args[0] replaces "{1}". Escaping
    // keeps characters such as a slash in an address from changing the path.
    for (std::size_t i = 0; i < args.size(); ++i)
        url = ReplaceAll(url, Concat("{", i + 1, "}"), UrlEscape(args[i]));
    return url;
}

bool IsValidEmail(std::string_view email, std::string& errorMessage) {
    const std::vector<std::string> halves = Split(email, '@');
    if (email.empty()) {
        // An empty address gets a message of its own; the form check below would refuse it with
        // the general one.
        errorMessage = "Campo email vuoto !";
    } else if (halves.size() != 2 || !IsDotted(halves[0], "!#$%&'*+-/=?^_`{|}~") ||
               !IsDotted(halves[1], "-")) {
        errorMessage = "It does not have the form of an e-mail address.";
    } else {
        errorMessage.clear();
    }
    return errorMessage.empty();
}

std::optional<SubscribeStatus> TryParseStatus(const Response& response) {
    const std::optional<std::string> word = FindWordMember(response.message, "status");
    // The service's "subscribed" becomes "Subscribed" to match the enumerator. A missing word
    // gives no status.
    return word ? EnumFromName<SubscribeStatus>(UppercaseFirst(*word)) : std::nullopt;
}

std::optional<std::vector<std::string>> TryGetTags(const Response& response) {
    std::string_view list = response.message;
    const std::size_t start = list.find("\"tags\":[");
    if (start == list.npos) return std::nullopt;
    list.remove_prefix(start);
    // The list is taken to end at the last bracket before the next line break, or in the whole
    // text if there is none.
    const std::size_t end = list.rfind(']', list.find('\n'));
    if (end == list.npos) return std::nullopt;

    std::vector<std::string> tags;
    // Splitting at commas parts the members of each tag, so
    // {"id":1,"name":"iOS"},{"id":2,"name":"android"} makes four pieces, two of which yield a
    // name. An empty list gives an empty vector, not nullopt.
    for (const std::string& piece : Split(list.substr(0, end), ',')) {
        if (const auto name = FindWordMember(piece, "name")) tags.push_back(*name);
    }
    return tags;
}

std::optional<std::vector<std::string>> MustDeleteTags(const Response& getResponse) {
    const std::optional<SubscribeStatus> status = TryParseStatus(getResponse);
    return status && status != SubscribeStatus::Subscribed ? TryGetTags(getResponse) : std::nullopt;
}

std::string UppercaseFirst(std::string s) {
    // The cast is needed because std::toupper is undefined for negative values.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace ringlets::MailChimp
