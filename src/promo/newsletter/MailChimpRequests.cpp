/*
 * Builds the JSON bodies of the requests about a member. ToJson writes the address and then lets
 * the derived class add its own members, either the sign-up data or the list of tags.
 */
#include "promo/newsletter/MailChimpRequests.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/AppInfo.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationsDictionary.h"

namespace ringlets::MailChimp {

std::vector<std::string> MailChimpRequest::AppTags() {
    return {TheAppInfo().platform == RuntimePlatform::Android ? "android" : "iOS", TheAppInfo().productName};
}

std::string MailChimpRequest::CurrentTimeIso8601() {
    const auto now = static_cast<std::time_t>(TheClock().UnixTime());
    std::tm utc{};
    // UTC is used because the text ends in Z, and gmtime_r fills the caller's own struct instead
    // of a shared one.
    gmtime_r(&now, &utc);
    // The sample sets the size: 20 characters and the terminator make 21. strftime returns the 20
    // without the terminator, which becomes the string's length.
    std::array<char, sizeof "2024-03-05T14:07:09Z"> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

std::string MailChimpRequest::ToJson() const {
    Json json = {{"email_address", email_address}};
    AddMembers(json);
    return JsonText(json);
}

MailChimpMemberRequest::MailChimpMemberRequest(std::string emailAddress, SubscribeStatus status)
    : MailChimpRequest{std::move(emailAddress)},
      status{status},
      language{LocalizationsDictionary::GetLocaleCode(LocalizationManager::Instance()->getShortLanguage())} {}

void MailChimpMemberRequest::AddMembers(Json& json) const {
    // Pending is sent as "pending", the spelling the service uses.
    json["status"] = AsciiLower(EnumName(status));
    json["language"] = language;
    json["timestamp_signup"] = timestamp_signup;
    json["tags"] = AppTags();
}

MailChimpMemberTagsRequest::MailChimpMemberTagsRequest(std::string email)
    : MailChimpRequest{std::move(email)} {
    // These take the default status, "active".
    for (const std::string& name : AppTags()) tags.push_back({name});
}

void MailChimpMemberTagsRequest::AddInactiveTags(const std::vector<std::string>& tagsToRemove) {
    const std::vector<std::string> own = AppTags();
    for (const std::string& name : tagsToRemove) {
        // This app's own tags are skipped because the constructor has already listed them as
        // active, and a second entry would contradict the first.
        if (std::ranges::find(own, name) == own.end()) tags.push_back({name, "inactive"});
    }
}

void MailChimpMemberTagsRequest::AddMembers(Json& json) const {
    // The first push creates the array. There is at least something to push, as the constructor
    // adds the app's tags.
    for (const Tag& tag : tags) json["tags"].push_back({{"name", tag.name}, {"status", tag.status}});
}

}  // namespace ringlets::MailChimp
