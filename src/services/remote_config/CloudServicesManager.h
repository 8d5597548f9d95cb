#pragma once

#include "engine/core/Task.h"

namespace ringlets {

/// Brings up the cloud services and signs in, one caller at a time.
class CloudServicesManager {
public:
    enum class LoginResult { Success, ConnectionError, InitializationError, SignInError, ExceptionError };

    static Task<LoginResult> InitServicesAndLoginAsync();

private:
    static Task<bool> InitializeCloudServicesAsync();
    static Task<bool> SignInAsync();
};

}  // namespace ringlets
