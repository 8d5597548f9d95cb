#pragma once

#include <string>

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// What the two Amplitude providers share: an address and an encrypted key in the settings, and sampling.
class AmplitudeProvider : public AnalyticsProvider {
public:
    bool Configured() const override { return !ApiAddress().empty() && !ApiKey().empty(); }
    Task<bool> Init() override;
    void LogEvent(const std::string& evt, const AnalyticsProperties& parameters) override;
    void LogException(const std::string& evt, const AnalyticsProperties& parameters) override;
    Task<> RefreshConfiguration() override;

protected:
    /// Its settings are `settingsPrefix` followed by "Url", "EncryptedKey" and "Password".
    explicit AmplitudeProvider(std::string settingsPrefix) : settingsPrefix{std::move(settingsPrefix)} {}

    virtual void StartReporting() = 0;
    virtual void Log(const std::string& evt, const AnalyticsProperties& parameters) = 0;

    std::string ApiAddress() const;
    /// Empty when it is not set or cannot be decrypted.
    std::string ApiKey() const;

    bool isAnalyticsEventEnabled = false;
    bool isAnalyticsExceptionEnabled = false;

private:
    std::string settingsPrefix;
};

}  // namespace ringlets
