#pragma once

#include <optional>

#include "framework/lifecycle/Singleton.h"
#include "promo/newsletter/NewsletterProvider.h"

namespace ringlets {

/// Signs a parent up for the newsletter: asks for the member's status, adds the member if need be, and sets
/// the tags. A sign-up that could not reach the service is repeated, unseen, when the manager next starts.
class NewsletterManager final : public Singleton<NewsletterManager> {
public:
    using Response = NewsletterProvider::Response;

    /// Stored by number.
    enum class SubscribeStatus { FirstShow, Delayed, ToCompleteSilent, Completed };

    static Ref<NewsletterProvider> Provider() { return Instance()->provider; }
    static SubscribeStatus Status() { return Instance()->data.status; }
    static void SetStatus(SubscribeStatus status);
    static std::string Email() { return Instance()->data.email; }
    static void SetEmail(std::string email);

    static void Subscribe(std::string email);
    static void UpdateData(std::string email, Response getResponse);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    Signal<> OnSubscribed, OnUpdatedData;
    Signal<const Response&> OnError;

private:
    struct NewsletterData {
        SubscribeStatus status = SubscribeStatus::FirstShow;
        std::string email;
    };

    void InitData();
    void SaveData() const;
    void TryCompleteSilently();

    Routine GettingStatus(std::string email);
    Routine Subscribing(std::string email, Response getResponse);
    Routine UpdatingData(std::string email, Response getResponse);
    void OnGetStatusResponse(const Response& response);
    void OnSubscribeResponse(const Response& response);
    void OnUpdateDataResponse(const Response& response);
    void Fail(const Response& response);

    Ref<NewsletterProvider> provider;
    NewsletterData data;
    std::optional<Response> getStatusResponse;
};

}  // namespace ringlets
