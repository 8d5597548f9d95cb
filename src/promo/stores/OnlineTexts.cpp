/*
 * Fills a table of texts in three layers: the built-in asset, then the cache file, then the
 * spreadsheet from the web. A later layer that is missing or damaged leaves what the earlier ones
 * gave. Update runs them in this order, and Find has no text to return before it. ReadCache,
 * WriteCache and GetOdsDataFromUri use the table unchecked and rely on Update having loaded it.
 */
#include "promo/stores/OnlineTexts.h"

#include "engine/Engine.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/storage/Serializer.h"
#include "framework/utility/Network.h"
#include "promo/stores/WebService.h"

namespace ringlets {

namespace {

constexpr std::string_view kSpreadsheetPath = "/localizedstring/Localized_String_Online.ods";

/// None when the document has another shape than the cache's.
std::optional<std::vector<SerializableLocalization>> ColumnsOf(const Json& cache) {
    const Json& entries = Member(cache, "entries");
    if (!entries.is_array()) return std::nullopt;
    std::vector<SerializableLocalization> columns;
    for (const Json& entry : entries) {
        const Json& pairs = Member(entry, "pairs");
        // One entry without a list of pairs refuses the whole cache, so the table does not get
        // half of it.
        if (!pairs.is_array()) return std::nullopt;
        columns.push_back({AsString(Member(entry, "locale"))});
        for (const Json& pair : pairs)
            columns.back().pairs.push_back({AsString(Member(pair, "key")), AsString(Member(pair, "value"))});
    }
    return columns;
}

}  // namespace

Routine OnlineTexts::Update() {
    table = LoadAsset<LocalizationsDictionary>(resource);
    if (!table) co_return;
    ReadCache();
    if (co_await Network::CheckInternetConnectionAsync())
        co_await GetOdsDataFromUri(WebService::Url(kSpreadsheetPath));
    // Comes after the last layer and also runs offline, as does the write below, which then stores
    // what the table already holds.
    table->Initialize();
    WriteCache();
}

std::optional<std::string> OnlineTexts::Find(std::string_view key) const {
    if (!table) return std::nullopt;
    // The default language is tried for each key that the current one lacks, so one table can
    // answer in two languages.
    for (const std::string& language :
         {LocalizationManager::Instance()->getShortLanguage(), LocalizationManager::DefaultLanguage()}) {
        if (std::string text; table->GetText(language, key, text)) return text;
    }
    return std::nullopt;
}

std::filesystem::path OnlineTexts::CacheFile() const {
    return Path{Serializer::File().SaveFolder()} / cacheName;
}

void OnlineTexts::ReadCache() {
    std::string text;
    if (!Serializer::File().Exists(CacheFile()) || !Serializer::File().Read(CacheFile(), text)) return;
    if (auto columns = ColumnsOf(ParseJson(text).value_or(Json()))) table->SetEntries(std::move(*columns));
}

void OnlineTexts::WriteCache() const {
    // Started as an array, since a default Json is null and ColumnsOf would refuse an empty table
    // written that way.
    Json entries = Json::array();
    for (const SerializableLocalization& column : table->Entries()) {
        Json pairs = Json::array();
        for (const LocalizationEntry& pair : column.pairs)
            pairs.push_back({{"key", pair.key}, {"value", pair.value}});
        entries.push_back({{"locale", column.locale}, {"pairs", std::move(pairs)}});
    }
    const Json cache = {{"googleSheetURL", table->GoogleSheetURL()}, {"entries", std::move(entries)}};
    Serializer::File().Write(CacheFile(), JsonText(cache));
}

Routine OnlineTexts::GetOdsDataFromUri(std::string uri) {
    const HttpResponse response = co_await WebService::Send(HttpRequest::Get(uri));
    if (!response.IsSuccess() || response.body.empty()) co_return;
    // A sheet that cannot be read must not end Update, which still has to initialize and save the
    // table.
    try {
        table->SetDataRuntime(ToBytes(response.body), sheet);
    } catch (const Error& error) {
        LogWarning("The texts of ", resource, " stay as they are: ", error.what());
    }
}

}  // namespace ringlets
