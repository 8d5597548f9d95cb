#include "services/analytics/AmplitudeProvider.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "framework/utility/PasswordAES.h"
#include "services/analytics/AmplitudeUtils.h"

namespace ringlets {

Task<bool> AmplitudeProvider::Init() {
    if (!Initialized && Configured()) {
        Initialized = true;
        StartReporting();
    }
    co_return Initialized;
}

void AmplitudeProvider::LogEvent(const std::string& evt, const AnalyticsProperties& parameters) {
    if (isAnalyticsEventEnabled) Log(evt, parameters);
}

void AmplitudeProvider::LogException(const std::string& evt, const AnalyticsProperties& parameters) {
    if (isAnalyticsExceptionEnabled) Log(evt, parameters);
}

Task<> AmplitudeProvider::RefreshConfiguration() {
    if (AmplitudeUtils::RefreshConfiguration(isAnalyticsEventEnabled, isAnalyticsExceptionEnabled))
        co_await Init();
}

std::string AmplitudeProvider::ApiAddress() const {
    return TheSettings().Url(settingsPrefix + "Url", "/2/httpapi");
}

std::string AmplitudeProvider::ApiKey() const {
    const std::string encryptedApiKey = TheSettings().Get(settingsPrefix + "EncryptedKey");
    if (encryptedApiKey.empty()) return "";
    try {
        return PasswordAES::DecryptString(encryptedApiKey, TheSettings().Get(settingsPrefix + "Password"));
    } catch (const Error& error) {
        LogWarning(TypeName(), " stays off: ", error.what());
        return "";
    }
}

}  // namespace ringlets
