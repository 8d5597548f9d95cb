#pragma once

#include "promo/newsletter/NewsletterProvider.h"

namespace ringlets {

/// The newsletter's way to the mailing-list service. A field left empty is taken from the settings.
class MailChimpProvider final : public NewsletterProvider {
public:
    void Describe(Fields& fields) override;

    Routine GetStatus(std::string email, Callback callback) override;
    Routine Subscribe(std::string email, Response statusResponse, Callback callback) override;
    Routine UpdateData(std::string email, Response statusResponse, Callback callback) override;
    bool HasAlreadySubscribed(const Response& response) const override;

private:
    /// Empty when it cannot be decrypted.
    std::string ApiKey() const;
    std::string ListID() const;

    std::string encryptedApiKey;
    std::string listID;
};

}  // namespace ringlets
