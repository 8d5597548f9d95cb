/*
 * Keeps texts as one list per language, for storing and editing, and as lookup tables built from
 * those lists. OnLoaded turns the authored JSON, which goes by key, into columns by language;
 * SetDataRuntime fills the same columns from a sheet. Neither touches the tables, so lookups
 * answer from the old ones until Initialize has run.
 */
#include "framework/localization/LocalizationsDictionary.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/text/Unicode.h"

namespace ringlets {

void LocalizationsDictionary::Describe(Fields& fields) {
    fields("googleSheetURL", googleSheetURL);
    fields("texts", authoredTexts);
}

void LocalizationsDictionary::OnLoaded() {
    const Json texts = std::exchange(authoredTexts, {});
    for (const auto& [key, translations] : texts.items()) {
        for (const auto& [locale, text] : translations.items()) {
            // {"ok": {"en": "OK", "it": "Va bene"}} becomes two columns, "en" and "it", with one
            // pair each.
            const auto column = std::ranges::find(entries, locale, &SerializableLocalization::locale);
            (column == entries.end() ? entries.emplace_back(SerializableLocalization{locale}) : *column)
                .Add({key, ReadValue<std::string>(text)});
        }
    }
    for (SerializableLocalization& column : entries)
        std::ranges::sort(column.pairs, {}, &LocalizationEntry::key);
}

void LocalizationsDictionary::Initialize() {
    localizations.clear();
    localeOrder.clear();
    for (const auto& [locale, pairs] : entries) {
        // localeOrder remembers the order of the columns, which the sorted map loses.
        if (localizations.try_emplace(locale, pairs).second) localeOrder.push_back(locale);
    }
}

bool LocalizationsDictionary::GetText(std::string_view locale, std::string_view key,
                                      std::string& text) const {
    const std::string code = GetLocaleCode(locale);
    // "zh-hant" is sought as "zh-hant", then "zh", then the first column that starts with "zh". A
    // table with an empty text is passed over like one without the key.
    for (const Localization* table : {Find(locale), Find(code), FirstStartingWith(code)}) {
        if (const auto found = table ? table->GetText(key) : std::nullopt) {
            text = *found;
            return true;
        }
    }
    text = "MISSING LOCALIZATION";
    return false;
}

std::vector<std::string> LocalizationsDictionary::GetKeys() const {
    std::vector<std::string> keys;
    if (entries.empty()) return keys;
    // Keys that the first column lacks are not listed.
    for (const LocalizationEntry& entry : entries.front().pairs) keys.push_back(entry.key);
    return keys;
}

void LocalizationsDictionary::SetDataRuntime(std::span<const std::uint8_t> odsData,
                                             const OdsReader::TableChoice& table) {
    entries = LocalizationsParser::ParseAllLanguages(odsData, table).locales;
}

void LocalizationsDictionary::SetDataRuntime(const std::filesystem::path& path) {
    entries = LocalizationsParser::ParseAllLanguages(path).locales;
}

std::string LocalizationsDictionary::GetLocaleCode(std::string_view locale) {
    return LowerCase(GetFirstCharacters(locale, 2));
}

std::string LocalizationsDictionary::GetFirstCharacters(std::string_view str, int length) {
    // A negative length counts as 0.
    return FirstCodePoints(str, std::max(length, 0));
}

const Localization* LocalizationsDictionary::Find(std::string_view locale) const {
    const auto found = localizations.find(locale);
    return found == localizations.end() ? nullptr : &found->second;
}

const Localization* LocalizationsDictionary::FirstStartingWith(std::string_view code) const {
    // With the columns "zh-tw", "zh-cn" this finds "zh-tw", where the map's order would give
    // "zh-cn".
    const auto locale =
        std::ranges::find_if(localeOrder, [code](const auto& name) { return name.starts_with(code); });
    return locale == localeOrder.end() ? nullptr : Find(*locale);
}

}  // namespace ringlets
