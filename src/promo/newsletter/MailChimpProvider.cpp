/*
 * Connects the newsletter's provider interface to the MailChimp functions, adding the key and the
 * list to each call. Both are looked up anew every time, from the object's own fields or else from
 * the settings.
 */
#include "promo/newsletter/MailChimpProvider.h"

#include "engine/platform/Settings.h"
#include "framework/utility/PasswordAES.h"
#include "promo/newsletter/MailChimp.h"

namespace ringlets {

void MailChimpProvider::Describe(Fields& fields) {
    fields("encryptedApiKey", encryptedApiKey);
    fields("listID", listID);
}

Routine MailChimpProvider::GetStatus(std::string email, Callback callback) {
    return MailChimp::GetMemberStatus(ApiKey(), ListID(), std::move(email), std::move(callback));
}

// The earlier status answer is not needed here, unlike in UpdateData, which passes it on to choose
// the tags.
Routine MailChimpProvider::Subscribe(std::string email, Response, Callback callback) {
    return MailChimp::AddOrUpdateMember(ApiKey(), ListID(), std::move(email), std::move(callback));
}

Routine MailChimpProvider::UpdateData(std::string email, Response statusResponse, Callback callback) {
    return MailChimp::UpdateMemberTags(ApiKey(), ListID(), std::move(email), std::move(statusResponse),
                                       std::move(callback));
}

bool MailChimpProvider::HasAlreadySubscribed(const Response& response) const {
    // An answer without a readable status compares unequal, so it counts as not subscribed.
    return MailChimp::TryParseStatus(response) == MailChimp::SubscribeStatus::Subscribed;
}

std::string MailChimpProvider::ApiKey() const {
    const std::string encrypted =
        encryptedApiKey.empty() ? TheSettings().Get("mailingListEncryptedKey") : encryptedApiKey;
    // With an empty key BuildUrl returns an empty address, so the request is refused before
    // anything is sent.
    if (encrypted.empty()) return "";  // the newsletter is off, which is no fault
    try {
        return PasswordAES::DecryptString(encrypted, TheSettings().Get("mailingListPassword"));
    } catch (const Error& error) {
        // A failed decryption is logged and then takes the same path as a missing key, so callers
        // get a refusal and no exception.
        LogWarning("The mailing list's key is unusable: ", error.what());
        return "";
    }
}

std::string MailChimpProvider::ListID() const {
    return listID.empty() ? TheSettings().Get("mailingListId") : listID;
}

}  // namespace ringlets
