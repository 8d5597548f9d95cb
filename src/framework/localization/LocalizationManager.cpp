/*
 * Turns a key into a text by asking several dictionaries in a fixed order, first in the current
 * language and then in English. OnCreate loads them, and the first one is the game's own, which
 * decides what languages the shared ones may use. The current language comes from a forced name,
 * else from the device, and is worked out anew for each lookup, so a change needs no reload.
 * ChangeLanguage then raises a signal for those who show texts.
 */
#include "framework/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Arabic.h"
#include "engine/text/Unicode.h"
#include "framework/localization/LocalizationsDictionary.h"

namespace ringlets {

namespace {

constexpr std::string_view dictionariesNames[] = {"Languages/app_localizations", "framework_localizations",
                                                  "tovarinePlus_localizations"};
constexpr std::string_view kArabic = "ar";

}  // namespace

Signal<>& LocalizationManager::ChangedLanguage() {
    struct LanguageChanged : Signal<> {};
    return AppState<LanguageChanged>();
}

std::string LocalizationManager::SystemLanguage() {
    return TheAppInfo().systemLanguage;
}

std::string LocalizationManager::GetRandomFakeLanguage() {
    // Index 0, Italian, is left out.
    return std::string{SupportedLanguages[RandomRange(1, static_cast<int>(SupportedLanguages.size()))].code};
}

void LocalizationManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate stops here, before it loads anything.
    if (!IsTheInstance()) return;
    for (const std::string_view path : dictionariesNames) {
        const auto dictionary = LoadAsset<LocalizationsDictionary>(path);
        if (!dictionary) throw Error{Concat("The dictionary \"", path, "\" is missing")};
        dictionary->Initialize();
        dictionaries.push_back(dictionary);
    }
}

std::string LocalizationManager::GetTextFromDictionary(std::string_view key) const {
    bool arab = false;
    return GetTextFromDictionary(key, arab);
}

std::string LocalizationManager::GetTextFromDictionary(std::string_view key, bool& arab) const {
    arab = false;
    if (key.empty()) return "";
    std::string text;
    if (const std::string lang = getShortLanguage(); GetTextFromDictionary(key, lang, text)) {
        // The lookup for Arabic also succeeds with a shared English text when the game has no
        // Arabic, and that must not count as Arabic.
        arab = lang == kArabic && DoesAppSupportLanguage(kArabic);
        return text;
    }
    // A failed lookup leaves the dictionary's placeholder in the text, so it is not passed on.
    return GetTextFromDictionary(key, DefaultLanguage(), text) ? text : "";
}

bool LocalizationManager::GetTextFromDictionary(std::string_view key, std::string_view lang,
                                                std::string& text) const {
    // The shared dictionaries must not speak a language that the game itself does not.
    const std::string sharedLang = DoesAppSupportLanguage(lang) ? std::string{lang} : DefaultLanguage();
    text.clear();
    for (const auto& dictionary : dictionaries) {
        if (!dictionary->GetText(dictionary == dictionaries.front() ? lang : sharedLang, key, text)) continue;
        // Letter shapes depend on their neighbours in reading order, so shaping comes before the
        // reversal.
        if (lang == kArabic && ContainsArabic(text)) text = ReverseCodePoints(ShapeArabic(text));
        return true;
    }
    return false;
}

std::string LocalizationManager::getShortLanguage() const {
    const std::string name = forcelanguage == kUnknown ? SystemLanguage() : forcelanguage;
    // Without an "enusa" column the game's dictionary falls back to "en".
    if (name == "English" && languageInfo == langStyle::USA) return "enusa";
    const auto language = std::ranges::find(SupportedLanguages, name, &Language::name);
    return language == SupportedLanguages.end() ? DefaultLanguage() : std::string{language->code};
}

bool LocalizationManager::DoesAppSupportLanguage(std::string_view lang) const {
    return !dictionaries.empty() && dictionaries.front()->ContainsLanguage(lang);
}

void LocalizationManager::RefreshCurrenteLanguage() {
    forcelanguage = ThePreferences().GetString(PREF_LANGUAGE, kUnknown);
    // With no forced language, languageInfo keeps its value.
    if (forcelanguage == kUnknown) return;
    languageInfo =
        EnumFromName<langStyle>(ThePreferences().GetString(PREF_LANGUAGE_INFO)).value_or(langStyle::Unknown);
}

std::string LocalizationManager::ChangeLanguage() {
    // The first call picks index 1, English, and after index 15 comes 0.
    _indexLang = (_indexLang + 1) % SupportedLanguages.size();
    forcelanguage = SupportedLanguages[_indexLang].name;
    LogMessage("LANG = ", forcelanguage);
    // Listeners may look texts up at once, so the forced name is set before.
    ChangedLanguage().Raise();
    return forcelanguage;
}

std::string Localized(std::string_view key) {
    std::string text = LocalizationManager::Instance()->GetTextFromDictionary(key);
    if (text.empty() && !key.empty()) LogError("No dictionary has the key \"", key, "\"");
    return text;
}

}  // namespace ringlets
