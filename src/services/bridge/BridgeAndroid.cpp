/*
 * Carries out the bridge calls through the Android layer. Plain queries and links are answered at
 * once, while the review flow and the gallery request are coroutines that wait for the system.
 * Messages from the native side come in through MessageSent and are dispatched by name to the
 * methods that Bridge::Describe registers.
 */
#include "services/bridge/BridgeAndroid.h"

#include "engine/platform/Android.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"

namespace ringlets {

void BridgeAndroid::OnCreate() {
    Bridge::OnCreate();
    // A duplicate that is not the instance stays unconnected, or one native message could be
    // handled twice.
    if (IsTheInstance()) TheAndroid().MessageSent.Connect(this, &BridgeAndroid::OnNativeMessage);
}

void BridgeAndroid::OnNativeMessage(const std::string& object, const std::string& method,
                                    const std::string& text) {
    // Messages for other objects are ignored. One for this object with the method
    // "PermissionRequestCompleted" and the text "OK" ends in the permission signal raising true.
    if (object == Owner().Name()) Owner().Invoke(method, {.text = text});
}

void BridgeAndroid::ShowStoreView(const std::string& url) {
    OpenUrl(url);
}
void BridgeAndroid::OpenReviewPage() {
    OpenUrl("market://details?id=" + TheAppInfo().identifier);
}
void BridgeAndroid::ShowUrl(const std::string& url) {
    OpenUrl(url);
}
bool BridgeAndroid::CheckInternetConnection() {
    return TheAndroid().GetConnectionStatus() == 0;
}
bool BridgeAndroid::IsAppInstalled(const std::string& packageName) {
    return TheAndroid().IsPackageInstalled(packageName);
}
void BridgeAndroid::TryToOpenApp(const std::string& packageName) {
    TheAndroid().TryToOpenApp(packageName);
}

Routine BridgeAndroid::RunReviewFlow() {
    const auto info = co_await TheAndroid().RequestReviewFlow();
    // Without review info the flow ends quietly, and the caller is not told.
    if (info) co_await TheAndroid().LaunchReviewFlow(*info);
}

int BridgeAndroid::CheckMicrophonePermissions() {
    // The order matters: a grant settles it, then a wish for a rationale. Only when neither holds
    // does an earlier request tell a refusal from a question never asked.
    if (TheAndroid().IsMicrophonePermissionGranted()) return kPermissionGranted;
    if (TheAndroid().ShouldShowRequestPermissionRationale()) return kPermissionNeedsRationale;
    return TheAndroid().IsPermissionRequested() ? kPermissionRefused : kPermissionNotAsked;
}

bool BridgeAndroid::IsPhotoLibraryPermissionStatusDetermined(bool ifNotMakeRequest) {
    // A refusal is a decision too and gives true. HasPhotoLibraryPermission tells which way it
    // went.
    if (TheAndroid().GalleryPermission() != Permission::ShouldAsk) return true;
    if (ifNotMakeRequest) RequestGalleryPermission();
    return false;
}

Task<> BridgeAndroid::RequestGalleryPermission() {
    const Permission answer = co_await TheAndroid().RequestGalleryPermission();
    // Uses the same method and texts as a native message, so listeners hear one signal whichever
    // way the answer came.
    PermissionRequestCompleted(answer == Permission::Granted ? "OK" : "FALSE");
}

bool BridgeAndroid::HasPhotoLibraryPermission() {
    return TheAndroid().GalleryPermission() == Permission::Granted;
}
void BridgeAndroid::OpenSettingsApp() {
    TheAndroid().OpenAppSettings();
}

int BridgeAndroid::GetAttributionID() {
    TheAndroid().StartGetAttributionData();
    // A fixed answer and not an id: the call above only starts the query.
    return 1;
}

void BridgeAndroid::MinimizeApp() {
    TheAndroid().MoveTaskToBack();
}

}  // namespace ringlets
