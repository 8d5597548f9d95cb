#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace ringlets::MailChimp {

/// A member's status. The service spells these in lower case.
enum class SubscribeStatus { Cleaned, Unsubscribed, Subscribed, Pending, Transactional, Archived };

/// A request about one member.
class MailChimpRequest {
public:
    /// The platform, and the name of this app.
    static std::vector<std::string> AppTags();
    static std::string CurrentTimeIso8601();

    explicit MailChimpRequest(std::string email) : email_address{std::move(email)} {}
    virtual ~MailChimpRequest() = default;

    std::string ToJson() const;

    std::string email_address;

private:
    virtual void AddMembers(Json& json) const {}
};

/// Adds a member, or changes one's status.
class MailChimpMemberRequest final : public MailChimpRequest {
public:
    MailChimpMemberRequest(std::string emailAddress, SubscribeStatus status);

private:
    void AddMembers(Json& json) const override;

    SubscribeStatus status;
    std::string language;
    std::string timestamp_signup = CurrentTimeIso8601();
};

/// Switches this app's tags on for a member.
class MailChimpMemberTagsRequest final : public MailChimpRequest {
public:
    explicit MailChimpMemberTagsRequest(std::string email);

    /// Switches off those that are not this app's.
    void AddInactiveTags(const std::vector<std::string>& tagsToRemove);

private:
    struct Tag {
        std::string name;
        std::string status = "active";
    };

    void AddMembers(Json& json) const override;

    std::vector<Tag> tags;
};

}  // namespace ringlets::MailChimp
