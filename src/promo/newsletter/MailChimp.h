#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promo/newsletter/MailChimpRequests.h"
#include "promo/newsletter/NewsletterProvider.h"

/// The client of the mailing-list service.
namespace ringlets::MailChimp {

using Response = NewsletterProvider::Response;
using Callback = NewsletterProvider::Callback;

Routine GetMemberStatus(std::string apiKey, std::string listID, std::string email, Callback callback);
Routine AddOrUpdateMember(std::string apiKey, std::string listID, std::string email, Callback callback);
Routine UpdateMemberTags(std::string apiKey, std::string listID, std::string email, Response getResponse,
                         Callback callback);

/// Puts the key's data centre for "{0}" and `args`, escaped, for "{1}" and on. Empty for a key that names no
/// data centre.
std::string BuildUrl(std::string_view urlFormat, std::string_view apiKey,
                     const std::vector<std::string>& args);
bool IsValidEmail(std::string_view email, std::string& errorMessage);

// Reading the answer to `GetMemberStatus`.
std::optional<SubscribeStatus> TryParseStatus(const Response& response);
/// Only names made of letters, digits and underscores are seen.
std::optional<std::vector<std::string>> TryGetTags(const Response& response);
/// The tags of a member who is known but not subscribed.
std::optional<std::vector<std::string>> MustDeleteTags(const Response& getResponse);
std::string UppercaseFirst(std::string s);

}  // namespace ringlets::MailChimp
