/*
 * Gives the shared promo store what is particular to the classic one: the request for its
 * document, its bundled text, and how its images are checked and fetched.
 */
#include "promo/stores/BannerManager.h"

#include "engine/assets/DataFolders.h"
#include "framework/localization/LocalizationManager.h"

namespace ringlets {

Routine BannerManager::GetAssetFromWebAndSaveInCache(std::string webImageURL) {
    return ImageCache::Download(std::move(webImageURL));
}

bool BannerManager::CheckAllImagesInCache() const {
    // A store without banners counts as complete; otherwise a single missing image makes this
    // false.
    return dataStore->banners.empty() || std::ranges::all_of(dataStore->GetAllImages(), CheckIfImageExists);
}

HttpRequest BannerManager::DocumentRequest() const {
    return HttpRequest::PostForm(WebService::Url("/getDataStore_xml.php"),
                                 {{"lang", LocalizationManager::Instance()->getShortLanguage()},
                                  {"appIdentifier", TheAppInfo().identifier}});
}

std::string BannerManager::ReadFromBundle() const {
    // A missing resource gives an empty text, not a failure.
    return ToText(LoadTextResource("fake_data").value_or(Bytes{}));
}

}  // namespace ringlets
