/*
 * Replaces the neutral answers of the base with calls to Android and receives the messages that
 * the native side sends back. OnCreate connects the message handler, so native answers reach this
 * object only after it has run.
 */
#pragma once

#include "services/bridge/Bridge.h"

namespace ringlets {

/// The bridge to the app's Android plug-in and activity.
class BridgeAndroid final : public Bridge {
public:
    void OnCreate() override;

    void ShowStoreView(const std::string& url) override;
    void OpenReviewPage() override;
    void ShowUrl(const std::string& url) override;
    bool CheckInternetConnection() override;
    bool IsAppInstalled(const std::string& packageName) override;
    void TryToOpenApp(const std::string& packageName) override;
    // The flow is started and left to run, so this returns before any review dialog has been
    // answered.
    void ShowReviewController() override { Start(RunReviewFlow()); }
    int CheckMicrophonePermissions() override;
    bool IsPhotoLibraryPermissionStatusDetermined(bool ifNotMakeRequest) override;
    bool HasPhotoLibraryPermission() override;
    void OpenSettingsApp() override;
    int GetAttributionID() override;
    void MinimizeApp() override;
    // Invoked by name from a native message. The JSON goes unchanged to the listeners of
    // OnAttribuitionData.
    void ReceiveAttributionDataFromJava(const std::string& jsonData) override {
        ThrowAttribuitionEvent(jsonData);
    }

private:
    void OnNativeMessage(const std::string& object, const std::string& method, const std::string& text);
    Routine RunReviewFlow();
    Task<> RequestGalleryPermission();
};

}  // namespace ringlets
