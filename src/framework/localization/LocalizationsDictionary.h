#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Authored.h"
#include "engine/core/Json.h"
#include "framework/localization/LocalizationsParser.h"

namespace ringlets {

/// A table of texts by language and key. In content: "texts": {key: {language code: text}}.
class LocalizationsDictionary final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Builds the lookup tables from the entries. Of two columns with one code the first counts.
    void Initialize();
    /// Tries `locale`, then its first two letters, then the first column that starts with those.
    bool GetText(std::string_view locale, std::string_view key, std::string& text) const;
    bool ContainsLanguage(std::string_view locale) const { return Find(locale); }
    std::vector<std::string> GetKeys() const;

    // Each replaces the entries, or throws and leaves them. Follow with `Initialize`.
    void SetDataRuntime(std::span<const std::uint8_t> odsData, const OdsReader::TableChoice& table = 0);
    void SetDataRuntime(const std::filesystem::path& path);

    const std::string& GoogleSheetURL() const { return googleSheetURL; }
    const std::vector<SerializableLocalization>& Entries() const { return entries; }
    void SetEntries(std::vector<SerializableLocalization> value) { entries = std::move(value); }

    static std::string GetLocaleCode(std::string_view locale);
    static std::string GetFirstCharacters(std::string_view str, int length);

private:
    const Localization* Find(std::string_view locale) const;
    const Localization* FirstStartingWith(std::string_view code) const;

    std::string googleSheetURL;
    Json authoredTexts;
    std::vector<SerializableLocalization> entries;
    std::map<std::string, Localization, std::less<>> localizations;
    std::vector<std::string> localeOrder;
};

}  // namespace ringlets
