#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/platform/Files.h"

namespace ringlets {

enum class AssetDeliveryStatus { Retrieving, WaitingForWifi, Available, Failed };
enum class AssetDeliveryErrorCode {
    NoError,
    BundleUnavailable,
    NetworkError,
    BundleLoadingError,
    InsufficientStorage = 7
};

/// Where bundles come from: the folder that ships with the app, and the store's service for packs that
/// are fetched on demand. A desktop fetches those from the setting "assetPackUrl".
class AssetDelivery final : public Object {
public:
    struct Device {
        bool isOnMobileData = false;
        bool acceptsMobileData = true;  // the player's answer to the store's dialog
    };

    /// The fetching of one pack.
    struct Request {
        bool IsDone() const {
            return status == AssetDeliveryStatus::Available || status == AssetDeliveryStatus::Failed;
        }

        AssetDeliveryStatus status = AssetDeliveryStatus::Retrieving;
        AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError;
        float progress = 0;  // 0 to 1
        Path file;           // once it is available
    };

    /// Where fetched packs are kept, in the cache folder.
    static constexpr std::string_view kPackFolder = "AssetPacks";

    bool IsDownloaded(const std::string& pack) const { return Files::Exists(FileOf(pack)); }
    /// A request that is dropped while it waits for Wi-Fi is given up.
    std::shared_ptr<const Request> Retrieve(const std::string& pack);
    /// Asks the player whether packs may be fetched over mobile data.
    Task<bool> ShowCellularDataConfirmation();

    Path streamingAssetsFolder = ProgramFolder() / "StreamingAssets";
    Device device;

private:
    static Path FileOf(const std::string& pack);
    static Task<AssetDeliveryErrorCode> Download(std::string pack);
    Task<> Serve(std::string pack, std::shared_ptr<Request> request);
    bool MayDownload() const { return !device.isOnMobileData || isMobileDataAllowed; }

    bool isMobileDataAllowed = false;
};

inline AssetDelivery& TheAssetDelivery() {
    return AppState<AssetDelivery>();
}

}  // namespace ringlets
