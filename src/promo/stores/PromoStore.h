/*
 * Base of a store that fills its data from its first frame on and hides it until that is done.
 * OnFirstFrame starts DoCheck, which tries the web document, then the local copy, then the bundled
 * text, going on while the store is empty. LoadFromWeb also saves a good document and fetches the
 * images when they are stale. The derived class supplies the request, the image list and the
 * bundled text. While busyState is true GetDataStore returns null, so its callers do not get a
 * store that is still being filled.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "framework/lifecycle/Singleton.h"
#include "framework/storage/Serializer.h"
#include "promo/stores/ImageCache.h"
#include "promo/stores/WebService.h"

namespace ringlets {

/// A store of the maker's other apps. Once a run it fills its `Data` from the web service, else from the
/// last good copy, else from the built-in placeholder.
template <class Manager, class Data>
class PromoStore : public Singleton<Manager> {
public:
    static constexpr std::string_view PREF_BANNER_CHECK = "prefbannercheck";

    /// Whether the store exists and its check has ended. Asking does not create it.
    static bool IsReady() { return Manager::Exists() && !Manager::Existing()->IsBusy(); }

    void Describe(Fields& fields) override {
        Singleton<Manager>::Describe(fields);
        fields("forceFakeData", forceFakeData);
        fields("forceCheckFail", forceCheckFail);
        fields("forceBusy", forceBusy);
    }

    void OnCreate() override {
        Singleton<Manager>::OnCreate();
        // Describe exposes these switches as fields, so values set there are undone outside debug
        // builds.
        if (!TheAppInfo().isDebugBuild) forceFakeData = forceCheckFail = false;
    }

    void OnFirstFrame() override {
        Singleton<Manager>::OnFirstFrame();
        // An extra object that is not the instance does not start a second check.
        if (this->IsTheInstance()) this->Start(DoCheck());
    }

    bool IsBusy() const { return forceBusy || busyState; }
    /// Null while the store is busy or empty.
    std::shared_ptr<Data> GetDataStore() const {
        return IsBusy() || dataStore->IsEmpty() ? nullptr : dataStore;
    }

    static bool CheckIfImageExists(std::string_view imageUrl) { return ImageCache::Has(imageUrl); }
    static std::shared_ptr<Sprite> ReadFromCacheIfExist(std::string_view imageURL) {
        return ImageCache::Read(imageURL);
    }
    virtual Routine GetAssetFromWebAndSaveInCache(std::string webImageURL) = 0;
    virtual bool CheckAllImagesInCache() const = 0;

    /// 0, or -1 with the store left empty.
    int DataStoreParsing(std::string_view text) {
        // Parse adds to what is there and can fail half-way, hence a clear on both sides.
        dataStore->Clear();
        if (dataStore->Parse(text)) return 0;
        dataStore->Clear();
        return -1;
    }

protected:
    explicit PromoStore(std::string localName) : localName{std::move(localName)} {}

    virtual HttpRequest DocumentRequest() const = 0;
    virtual std::vector<std::string> ImagesToDownload() const = 0;
    virtual std::string ReadFromBundle() const = 0;

    virtual Routine DoCheck() {
        if (!forceFakeData) {
            co_await LoadFromWeb();
            if (dataStore->IsEmpty()) DataStoreParsing(ReadFromMyLocalFile());
        }
        if (dataStore->IsEmpty()) {
            DataStoreParsing(ReadFromBundle());
            // Set after the parse, because DataStoreParsing clears the store and this flag with
            // it.
            dataStore->usePlaceHolder = true;
        }
        // busyState is private, so an override of DoCheck has to await this one, or the store
        // stays busy.
        busyState = false;
    }

    const std::shared_ptr<Data> dataStore = std::make_shared<Data>();

private:
    Routine LoadFromWeb() {
        const HttpResponse response = co_await WebService::Send(DocumentRequest());
        // Parsed before it is written, so a refused document does not replace the last good copy.
        if (!response.IsSuccess() || DataStoreParsing(response.body) != 0) co_return;
        WriteIntoMyLocalFile(response.body);
        if (AreImagesStale()) co_await DownloadImages();
    }

    bool AreImagesStale() const {
        return forceCheckFail ||
               ThePreferences().GetString(PREF_BANNER_CHECK, "undefined") != dataStore->check ||
               !CheckAllImagesInCache();
    }

    Routine DownloadImages() {
        // Stored before the downloads, so if one of these fails, the next run can learn of it from
        // CheckAllImagesInCache but not from the check value.
        ThePreferences().SetString(PREF_BANNER_CHECK, dataStore->check);
        Serializer::Prefs().Save();
        // The images come one at a time, and the store stays busy until the last has ended.
        for (const std::string& url : ImagesToDownload()) co_await GetAssetFromWebAndSaveInCache(url);
    }

    Path LocalFile() const { return Path{Serializer::File().SaveFolder()} / localName; }
    std::string ReadFromMyLocalFile() const { return Files::ReadText(LocalFile()).value_or(""); }
    void WriteIntoMyLocalFile(std::string_view textFromServerFile) const {
        if (!TheFiles().WriteText(LocalFile(), textFromServerFile)) LogWarning("Cannot write ", localName);
    }

    std::string localName;
    bool forceFakeData = false;   // debug builds only: go straight to the placeholder
    bool forceCheckFail = false;  // debug builds only: always fetch the images
    bool forceBusy = false;
    bool busyState = true;
};

}  // namespace ringlets
