/*
 * Supplies the plus store with its document request, its list of images and its texts. A check
 * updates the app descriptions first and then runs the shared store's own check. Online
 * descriptions are preferred to the main translations, and a cached image to a new download.
 */
#include "promo/stores/BannerManagerPlus.h"

#include "engine/assets/DataFolders.h"
#include "framework/lifecycle/ConfigFramework.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utility/OrluxExtensions.h"

namespace ringlets {

std::string BannerManagerPlus::GetLocalizedStringFromAppDetails(std::string_view stringKey) const {
    const std::optional<std::string> text = appsDescriptionDictionary.Find(stringKey);
    // Only a missing key falls back to the translations; a description that is present but empty
    // is returned as it is.
    return text ? *text : LocalizationManager::Instance()->GetTextFromDictionary(stringKey);
}

Routine BannerManagerPlus::GetAssetFromWebAndSaveInCache(std::string webImageURL) {
    if (!CheckIfImageExists(webImageURL)) co_await ImageCache::Download(webImageURL);
}

bool BannerManagerPlus::CheckAllImagesInCache() const {
    // Icons shared by several entries are looked up once. With no icons at all the answer is true.
    return std::ranges::all_of(OrluxExtensions::Distinct(dataStore->GetAllIconsPath()), CheckIfImageExists);
}

Routine BannerManagerPlus::DoCheck() {
    // Awaited first, so the attempt to update the descriptions is over before the store's check
    // begins.
    co_await UpdateAppDescriptions();
    co_await PromoStore::DoCheck();
}

HttpRequest BannerManagerPlus::DocumentRequest() const {
    // Every platform other than Android is sent as "ios".
    const bool isAndroid = TheAppInfo().platform == RuntimePlatform::Android;
    return HttpRequest::PostForm(WebService::Url("/getDataStore_json.php"),
                                 {{"lang", LocalizationManager::Instance()->getShortLanguage()},
                                  {"appId", FrameworkMaster::Instance()->GetConfigData()->GetAdvName()},
                                  {"platform", isAndroid ? "android" : "ios"}});
}

// Besides what the rows show: the banner and the icon of each app's own page.
std::vector<std::string> BannerManagerPlus::ImagesToDownload() const {
    using enum GraphicAssetType;
    std::vector<std::string> urls;
    for (const SectionInfo& section : dataStore->sections) {
        for (const AssetRefInSection& entry : section.assets) {
            // A section that shows round icons itself yields that URL twice for an entry; Distinct
            // below removes the repeat.
            for (const GraphicAssetType type : {section.assetTypeValue, bannerLandscape, roundIcon})
                urls.push_back(dataStore->GetIconFullPath(entry, type));
        }
    }
    // Empty paths name no image and must not reach the downloads.
    std::erase(urls, "");
    return OrluxExtensions::Distinct(urls);
}

std::string BannerManagerPlus::ReadFromFakeBundle() {
    std::optional<Bytes> text = LoadTextResource("Framework/fake_data");
    // The second name is tried only when the first resource is absent. If both are, the result is
    // an empty text.
    if (!text) text = LoadTextResource("fake_data");
    return ToText(text.value_or(Bytes{}));
}

}  // namespace ringlets
