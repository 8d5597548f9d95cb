/*
 * Holds the signals that carry answers of the device to the game, and the few base methods that do
 * real work. The signals live in the application state and not in the bridge object, so listeners
 * can connect without an instance.
 */
#include "services/bridge/Bridge.h"

#include "engine/platform/Android.h"

namespace ringlets {

namespace {

constexpr std::string_view kAlbum = "Zorvanetti";

struct BridgeSignals {
    Signal<> connectionError;
    Signal<const std::string&> attributionData;
    Signal<bool> permissionRequestCompleted;
};

}  // namespace

Signal<>& Bridge::OnConnectionError() {
    return AppState<BridgeSignals>().connectionError;
}
Signal<const std::string&>& Bridge::OnAttribuitionData() {
    return AppState<BridgeSignals>().attributionData;
}
Signal<bool>& Bridge::OnPermissionRequestCompleted() {
    return AppState<BridgeSignals>().permissionRequestCompleted;
}

void Bridge::Describe(Fields& fields) {
    Singleton::Describe(fields);
    // Native messages find their method by these texts, because BridgeAndroid passes the received
    // name to Invoke. A renamed text must change on the sending side too.
    fields.Method("PermissionRequestCompleted", this, &Bridge::PermissionRequestCompleted);
    fields.Method("ReceiveAttributionDataFromJava", this, &Bridge::ReceiveAttributionDataFromJava);
}

void Bridge::OnDestroy() {
    Singleton::OnDestroy();
    OnConnectionError().Clear();
}

void Bridge::PermissionRequestCompleted(const std::string& permissionGranted) {
    LogMessage("Permission request completed with : ", permissionGranted);
    // Only the exact text "OK" counts as a grant. "FALSE", "ok" and an empty text all raise false.
    OnPermissionRequestCompleted().Raise(permissionGranted == "OK");
}

void Bridge::SaveImageToGallery(const std::string& imgName, std::span<const std::uint8_t> imgBytes) {
    if (!TheAndroid().SaveImageToGallery(imgBytes, kAlbum, imgName))
        LogWarning("Could not save ", imgName, " to the gallery");
}

}  // namespace ringlets
