#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Http.h"

namespace ringlets {

/// A mailing-list service. Each step calls back exactly once.
class NewsletterProvider : public Asset {
public:
    enum class Result { Success, InvalidApiKeyFormat, InvalidEmailFormat, ConnectionError, ProtocolError };

    struct Response {
        Result result = Result::ConnectionError;
        std::optional<HttpResponse> request;  // none when nothing was sent
        std::string message;
    };

    using Callback = std::function<void(const Response&)>;

    virtual Routine GetStatus(std::string email, Callback callback) = 0;
    /// Adds the member, or updates one, as waiting for confirmation.
    virtual Routine Subscribe(std::string email, Response statusResponse, Callback callback) = 0;
    /// Sets the member's tags.
    virtual Routine UpdateData(std::string email, Response statusResponse, Callback callback) = 0;
    virtual bool HasAlreadySubscribed(const Response& response) const = 0;
};

}  // namespace ringlets
