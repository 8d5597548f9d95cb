/*
 * Gives game code one set of calls for device services, with defaults that let it run where a
 * platform offers nothing. Answers that come later travel through static signals and not through
 * return values. A platform class overrides what it supports, and the Apple TV and Windows classes
 * keep every default.
 */
#pragma once

#include <span>
#include <string>

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// The services of the device that the engine does not offer. This base gives the neutral answers.
class Bridge : public Singleton<Bridge> {
public:
    // What the permission checks answer.
    static constexpr int kPermissionGranted = 0;
    static constexpr int kPermissionNeedsRationale = 1;
    static constexpr int kPermissionNotAsked = 2;
    static constexpr int kPermissionRefused = 3;
    // Differs from the 1 that BridgeAndroid returns when it has started its query.
    static constexpr int kNoAttribution = -123;

    static Signal<>& OnConnectionError();
    /// Carries a JSON document.
    static Signal<const std::string&>& OnAttribuitionData();
    static Signal<bool>& OnPermissionRequestCompleted();

    Bridge() { SetLogEnable(false); }
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void Init() {}
    void ThrowConnectionErrorEvent() { OnConnectionError().Raise(); }
    void ThrowAttribuitionEvent(const std::string& data) { OnAttribuitionData().Raise(data); }

    virtual void CppEventCatcher(const std::string& eventString) {}
    virtual bool CheckAlertMessage() { return false; }
    virtual void ShowStoreView(const std::string& url) {}
    virtual void OpenReviewPage() {}
    virtual void ShowUrl(const std::string& url) {}
    virtual void ShowShareImage(const std::string& fileName, float xperc, float yperc) {}
    // The default is online, so features that need a connection are not blocked where no check
    // exists.
    virtual bool CheckInternetConnection() { return true; }
    virtual bool IsAppInstalled(const std::string& packageName) { return false; }
    virtual void TryToOpenApp(const std::string& packageName) {}
    virtual bool IsDeviceTouchable() { return true; }
    virtual void ShowReviewController() {}
    virtual void InitHapticEngine() {}

    virtual int CheckMicrophonePermissions() { return kPermissionNotAsked; }
    virtual int CheckCameraPermissions() { return kPermissionNotAsked; }
    // True means that the user has already decided, so by default no request is made. With
    // ifNotMakeRequest set, an override may start the request itself when the decision is still
    // open.
    virtual bool IsPhotoLibraryPermissionStatusDetermined(bool ifNotMakeRequest) { return true; }
    // Reached by name from a native message, or directly from an override whose own request has
    // ended. Both ways must pass "OK" for a grant.
    virtual void PermissionRequestCompleted(const std::string& permissionGranted);
    virtual bool HasPhotoLibraryPermission() { return false; }
    // Unlike its neighbours this default does real work: it hands the bytes to the Android layer
    // and logs a warning when saving fails.
    virtual void SaveImageToGallery(const std::string& imgName, std::span<const std::uint8_t> imgBytes);
    virtual void OpenSettingsApp() {}

    virtual bool InitializeHapticManager() { return true; }
    virtual void PlayHapticDemo() {}
    virtual void PlayHapticFromData(const std::string& data) {}
    virtual void PlayHapticFromDictionary(const std::string& key) {}
    virtual void AHAPDictionaryAddData(const std::string& key, const std::string& data) {}
    virtual void AHAPDictionaryClearAll() {}
    virtual void SetupHapticAdvancedPlayer(const std::string& data) {}
    virtual void PlayHapticAdvancedPlayer() {}
    virtual void StopHapticAdvancedPlayer() {}
    virtual void UpdateHapticAdvanced(float intensity, float sharpness) {}

    virtual int GetAttributionID() { return kNoAttribution; }
    // The base cannot go to the background, so it asks the application to quit. A platform that
    // can keep the app alive has to override this.
    virtual void MinimizeApp() { TheApplication().RequestQuit(); }
    virtual void ReceiveAttributionDataFromJava(const std::string& jsonData) {}
};

class BridgeAppleTv final : public Bridge {};
class BridgeWindows final : public Bridge {};
class KeyChain {};

}  // namespace ringlets
