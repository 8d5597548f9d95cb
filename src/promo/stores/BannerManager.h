#pragma once

#include "promo/stores/DataStoreInfo.h"
#include "promo/stores/PromoStore.h"

namespace ringlets {

/// The classic store: the banners and icons of the more-apps page.
class BannerManager final : public PromoStore<BannerManager, DataStoreInfo> {
public:
    BannerManager() : PromoStore{"data.xml"} {}

    /// Downloads whether or not the image is cached.
    Routine GetAssetFromWebAndSaveInCache(std::string webImageURL) override;
    bool CheckAllImagesInCache() const override;

private:
    HttpRequest DocumentRequest() const override;
    std::vector<std::string> ImagesToDownload() const override { return dataStore->GetAllImages(); }
    std::string ReadFromBundle() const override;
};

}  // namespace ringlets
