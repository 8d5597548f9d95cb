#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/localization/LocalizationsDictionary.h"

namespace ringlets {

/// A built-in table of texts that a sheet of the maker's spreadsheet replaces, with a cache for offline runs.
class OnlineTexts {
public:
    OnlineTexts(std::string resource, std::string cacheName, OdsReader::TableChoice sheet)
        : resource{std::move(resource)}, cacheName{std::move(cacheName)}, sheet{std::move(sheet)} {}

    /// Whatever is damaged or out of reach leaves the table as it was.
    Routine Update();

    /// In the current language, else in English.
    std::optional<std::string> Find(std::string_view key) const;
    bool HasLanguages() const { return table && !table->Entries().empty(); }
    std::vector<std::string> Keys() const { return table->GetKeys(); }

private:
    std::filesystem::path CacheFile() const;
    void ReadCache();
    void WriteCache() const;
    Routine GetOdsDataFromUri(std::string uri);

    std::string resource;
    std::string cacheName;
    OdsReader::TableChoice sheet;
    Ref<LocalizationsDictionary> table;
};

}  // namespace ringlets
