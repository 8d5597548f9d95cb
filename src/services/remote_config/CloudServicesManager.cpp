#include "services/remote_config/CloudServicesManager.h"

#include "engine/core/Error.h"
#include "framework/utility/Network.h"
#include "services/remote_config/CloudServices.h"

namespace ringlets {

namespace {

struct Semaphore {
    bool isTaken = false;
};

/// Holds the semaphore's one slot for as long as it lives.
struct Slot {
    Slot() { AppState<Semaphore>().isTaken = true; }
    Slot(const Slot&) = delete;
    ~Slot() { AppState<Semaphore>().isTaken = false; }
};

}  // namespace

Task<CloudServicesManager::LoginResult> CloudServicesManager::InitServicesAndLoginAsync() {
    while (AppState<Semaphore>().isTaken) co_await NextFrame{};
    const Slot slot;
    if (!co_await Network::CheckInternetConnectionAsync()) co_return LoginResult::ConnectionError;
    if (!TheCloud().IsInitialized() && !co_await InitializeCloudServicesAsync())
        co_return LoginResult::InitializationError;
    if (!TheCloud().IsSignedIn() && !co_await SignInAsync()) co_return LoginResult::SignInError;
    co_return LoginResult::Success;
}

Task<bool> CloudServicesManager::InitializeCloudServicesAsync() {
    try {
        co_await TheCloud().InitializeAsync();
        co_return TheCloud().IsInitialized();
    } catch (const Error&) {
        co_return false;
    }
}

Task<bool> CloudServicesManager::SignInAsync() {
    try {
        co_await TheCloud().SignInAnonymouslyAsync();
        co_return true;
    } catch (const Error&) {
        co_return false;
    }
}

}  // namespace ringlets
