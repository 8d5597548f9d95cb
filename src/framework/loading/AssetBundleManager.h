#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/platform/AssetDelivery.h"
#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Knows, by name, where each asset bundle is, and loads those that ship with the app.
class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    enum class AssetBundleState { NOT_PRESENT, DOWNLOADING, CACHED, IN_STREAMING_ASSETS, LOADED };
    using Callback = std::function<void(std::shared_ptr<AssetBundle>)>;

    virtual void RefreshAssetBundlesState(const std::vector<std::string>& bundleNames) {}
    virtual bool IsAssetBundleDownloaded(const std::string& assetBundleName) const;
    virtual void SetBundleState(const std::string& assetBundle, AssetBundleState state);
    virtual void UnloadBundle(const std::string& bundleName);
    virtual void UnloadAllBundles();
    /// Start it on the manager. `callback` gets the bundle, or null when its file cannot be loaded.
    virtual Routine StartAssetBundleDownload(std::string assetBundleName, Callback callback);

    /// Of the current download, from 0 to 1.
    float Progress() const { return progress; }

protected:
    static Path AssetBundlesPath() { return TheAssetDelivery().streamingAssetsFolder / "AssetBundles"; }
    AssetBundleState StateOf(const std::string& name) const;
    /// Records the bundle as loaded, unless it is null.
    Task<std::shared_ptr<AssetBundle>> LoadFile(std::string name, Path file);

    float progress = 0;

private:
    void Unload(const std::string& name);

    std::map<std::string, AssetBundleState> bundlesState;
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
};

/// Every bundle ships with the app.
class AssetBundleManagerIOS final : public AssetBundleManager {};

/// Fetches bundles from the store on demand. A request that fails, that the player declines, or whose
/// bundle is already on its way, ends without its callback.
class AssetBundleManagerAndroid final : public AssetBundleManager {
public:
    void RefreshAssetBundlesState(const std::vector<std::string>& bundleNames) override;
    Routine StartAssetBundleDownload(std::string assetBundleName, Callback callback) override;

private:
    Routine Retrieve(std::string name, Callback callback);
    void ReportFailure(const std::string& name, AssetDeliveryErrorCode error);
};

}  // namespace ringlets
