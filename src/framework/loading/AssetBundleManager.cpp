/*
 * Tracks each bundle's state by name and turns bundle files into loaded bundles. The base loads
 * from the app's own folder, while the Android manager first asks the delivery service for bundles
 * that are not there. Both paths meet in `LoadFile`, which records the bundle and marks it
 * `LOADED`. `progress` is a single value shared by all downloads.
 */
#include "framework/loading/AssetBundleManager.h"

#include <utility>

#include "framework/lifecycle/OrluxConstants.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/UIManager.h"

namespace ringlets {

namespace {

using enum AssetBundleManager::AssetBundleState;

constexpr std::string_view noConnectionStringKey = OrluxConstants::NoConnection;
constexpr std::string_view lowSpaceStringKey = "ondemand_lowspace_error";
constexpr float kMessageSeconds = 2;

}  // namespace

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) const {
    const AssetBundleState state = StateOf(assetBundleName);
    return state == CACHED || state == IN_STREAMING_ASSETS || state == LOADED;
}

void AssetBundleManager::SetBundleState(const std::string& assetBundle, AssetBundleState state) {
    bundlesState[assetBundle] = state;
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName) {
    Unload(bundleName);
    progress = 0;
}

void AssetBundleManager::UnloadAllBundles() {
    // `Unload` only reassigns the state of a name that is already a key, so this loop's iterators
    // stay valid.
    for (const auto& [name, state] : bundlesState) {
        if (state == LOADED) Unload(name);
    }
}

Routine AssetBundleManager::StartAssetBundleDownload(std::string assetBundleName, Callback callback) {
    if (StateOf(assetBundleName) == LOADED) {
        callback(bundles[assetBundleName]);
    } else {
        callback(co_await LoadFile(assetBundleName, AssetBundlesPath() / assetBundleName));
    }
}

AssetBundleManager::AssetBundleState AssetBundleManager::StateOf(const std::string& name) const {
    // A name never recorded counts as `NOT_PRESENT`, and asking adds no entry.
    return bundlesState.contains(name) ? bundlesState.at(name) : NOT_PRESENT;
}

Task<std::shared_ptr<AssetBundle>> AssetBundleManager::LoadFile(std::string name, Path file) {
    const std::shared_ptr<AssetBundle> bundle = co_await AssetBundle::LoadFromFile(file);
    // On null the recorded state stays as it was, and the caller has to deal with it.
    if (bundle) {
        bundles[name] = bundle;
        SetBundleState(name, LOADED);
    }
    co_return bundle;
}

void AssetBundleManager::Unload(const std::string& name) {
    SetBundleState(name, CACHED);
    // The manager's own pointer is cleared before the bundle unloads; a name without a bundle is
    // left with a null entry.
    if (const auto bundle = std::exchange(bundles[name], nullptr)) bundle->Unload();
}

void AssetBundleManagerAndroid::RefreshAssetBundlesState(const std::vector<std::string>& bundleNames) {
    for (const std::string& name : bundleNames) {
        // Bundles already counted as downloaded are skipped, or a `LOADED` one would fall back to
        // `CACHED`.
        if (!IsAssetBundleDownloaded(name))
            SetBundleState(name, TheAssetDelivery().IsDownloaded(name) ? CACHED : NOT_PRESENT);
    }
}

Routine AssetBundleManagerAndroid::StartAssetBundleDownload(std::string assetBundleName, Callback callback) {
    const AssetBundleState state = StateOf(assetBundleName);
    if (state == IN_STREAMING_ASSETS || state == LOADED) {
        co_await AssetBundleManager::StartAssetBundleDownload(assetBundleName, callback);
    } else if (state != DOWNLOADING) {
        co_await Retrieve(assetBundleName, callback);
    }
}

Routine AssetBundleManagerAndroid::Retrieve(std::string name, Callback callback) {
    // Set before the first wait, so a second call for the same name finds `DOWNLOADING` and starts
    // no other request.
    SetBundleState(name, DOWNLOADING);
    const auto request = TheAssetDelivery().Retrieve(name);
    const auto isPastWifi = [&] { return request->status != AssetDeliveryStatus::WaitingForWifi; };
    while (!request->IsDone()) {
        if (!isPastWifi()) {
            if (!co_await TheAssetDelivery().ShowCellularDataConfirmation())
                co_return SetBundleState(name, NOT_PRESENT);
            // After consent, wait for the status to change; otherwise the next pass could show the
            // dialog again.
            co_await Until(isPastWifi);
        }
        progress = request->progress;
        co_await NextFrame{};
    }
    // The loop ends without copying the final value, so it is read once more.
    progress = request->progress;
    if (request->error != AssetDeliveryErrorCode::NoError) co_return ReportFailure(name, request->error);

    // Only a bundle that really loaded reaches the callback; null falls through to the cleanup
    // below.
    if (const auto bundle = co_await LoadFile(name, request->file)) co_return callback(bundle);
    TheFiles().Remove(request->file);  // or the damaged copy would never be fetched again
    ReportFailure(name, AssetDeliveryErrorCode::BundleLoadingError);
}

void AssetBundleManagerAndroid::ReportFailure(const std::string& name, AssetDeliveryErrorCode error) {
    LogError("PAD request failed: ", EnumName(error));
    // Back to `NOT_PRESENT`, so that a later call may try again.
    SetBundleState(name, NOT_PRESENT);
    // Every error except lack of space shows the no-connection message, including a file that
    // would not load.
    const bool lacksSpace = error == AssetDeliveryErrorCode::InsufficientStorage;
    UIManager::Instance()
        ->CreatePanel(PanelType::Type::PanelMessage, true, true, kMessageSeconds)
        ->SetText(Localized(lacksSpace ? lowSpaceStringKey : noConnectionStringKey));
}

}  // namespace ringlets
