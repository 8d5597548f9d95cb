/*
 * Fetches packs over HTTP into the cache folder and reports progress through a shared `Request`.
 * `Retrieve` hands the request out while `Serve` fills it in over later frames. A file in the
 * cache is the only record that a pack was fetched.
 */
#include "engine/platform/AssetDelivery.h"

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"

namespace ringlets {

namespace {

constexpr std::string_view kPackUrlSetting = "assetPackUrl";
constexpr float kDownloadTimeout = 300;  // seconds

}  // namespace

std::shared_ptr<const AssetDelivery::Request> AssetDelivery::Retrieve(const std::string& pack) {
    const auto request = std::make_shared<Request>();
    Serve(pack, request);
    return request;
}

// The answer also frees the requests that wait in `Serve`, which ask `MayDownload` again each
// frame. A later refusal takes the permission back.
Task<bool> AssetDelivery::ShowCellularDataConfirmation() {
    co_await NextFrame{};
    co_return isMobileDataAllowed = device.acceptsMobileData;
}

Path AssetDelivery::FileOf(const std::string& pack) {
    return Path{TheFiles().CacheFolder()} / kPackFolder / UrlEscape(pack);
}

Task<AssetDeliveryErrorCode> AssetDelivery::Download(std::string pack) {
    using enum AssetDeliveryErrorCode;
    HttpRequest request = HttpRequest::Get(TheSettings().Url(kPackUrlSetting, "/" + UrlEscape(pack)));
    request.timeout = kDownloadTimeout;
    const HttpResponse response = co_await SendHttp(request);
    if (!response.IsSuccess())
        co_return response.result == HttpResult::ProtocolError ? BundleUnavailable : NetworkError;

    // `WriteText` puts the file in place only when it is whole, so a broken write is not mistaken
    // for a fetched pack.
    const Path file = FileOf(pack);
    const bool isStored = Files::MakeFolder(file.parent_path()) && TheFiles().WriteText(file, response.body);
    co_return isStored ? NoError : InsufficientStorage;
}

Task<> AssetDelivery::Serve(std::string pack, std::shared_ptr<Request> request) {
    if (!IsDownloaded(pack)) {
        while (!MayDownload()) {
            request->status = AssetDeliveryStatus::WaitingForWifi;
            co_await NextFrame{};
            // One owner left means that only this coroutine still holds the request.
            if (request.use_count() == 1) co_return;
        }
        request->status = AssetDeliveryStatus::Retrieving;
        request->error = co_await Download(pack);
    }
    // A pack that was there already comes here with the initial `NoError`.
    if (request->error == AssetDeliveryErrorCode::NoError) {
        *request = {.status = AssetDeliveryStatus::Available, .progress = 1, .file = FileOf(pack)};
    } else {
        request->status = AssetDeliveryStatus::Failed;
    }
}

}  // namespace ringlets
