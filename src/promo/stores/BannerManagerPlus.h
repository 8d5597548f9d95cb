#pragma once

#include "promo/stores/DataStoreInfoPlus.h"
#include "promo/stores/OnlineTexts.h"
#include "promo/stores/PromoStore.h"

namespace ringlets {

/// The hub's store: the catalogue of apps, and their descriptions.
class BannerManagerPlus final : public PromoStore<BannerManagerPlus, DataStoreInfoPlus> {
public:
    BannerManagerPlus() : PromoStore{"data.json"} {}

    /// For a section's title, a tag, or an app's name followed by "_descr".
    std::string GetLocalizedStringFromAppDetails(std::string_view stringKey) const;

    /// Ends at once when the image is cached.
    Routine GetAssetFromWebAndSaveInCache(std::string webImageURL) override;
    bool CheckAllImagesInCache() const override;

private:
    Routine DoCheck() override;
    Routine UpdateAppDescriptions() { return appsDescriptionDictionary.Update(); }
    HttpRequest DocumentRequest() const override;
    std::vector<std::string> ImagesToDownload() const override;
    std::string ReadFromBundle() const override { return ReadFromFakeBundle(); }
    static std::string ReadFromFakeBundle();

    OnlineTexts appsDescriptionDictionary{"appDescriptions_localizations", "appDescriptionsCache.json", 0};
};

}  // namespace ringlets
