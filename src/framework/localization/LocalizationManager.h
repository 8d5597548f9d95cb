#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

class LocalizationsDictionary;

/// Looks texts up by key in the current language, which is the device's unless one is forced.
class LocalizationManager final : public Singleton<LocalizationManager> {
public:
    enum class langStyle { UK, USA, Unknown };

    struct Language {
        std::string_view name;
        std::string_view code;
    };

    static constexpr std::string_view PREF_LANGUAGE = "currentLanguage";
    static constexpr std::string_view PREF_LANGUAGE_INFO = "currentLanguageInfo";
    static constexpr std::array<Language, 16> SupportedLanguages{{
        {"Italian", "it"},
        {"English", "en"},
        {"Spanish", "es"},
        {"Arabic", "ar"},
        {"German", "de"},
        {"French", "fr"},
        {"Russian", "ru"},
        {"ChineseSimplified", "zh"},
        {"Chinese", "zh"},
        {"ChineseTraditional", "zh-hant"},
        {"Japanese", "ja"},
        {"Portuguese", "pt"},
        {"Polish", "pl"},
        {"Greek", "el"},
        {"Dutch", "nl"},
        {"Korean", "ko"},
    }};

    /// Raised by `ChangeLanguage`.
    static Signal<>& ChangedLanguage();
    static std::string DefaultLanguage() { return "en"; }
    /// The name of the device's language. Asking does not create the manager.
    static std::string SystemLanguage();
    static std::string GetRandomFakeLanguage();

    void OnCreate() override;

    /// The text in the current language, else in English, else empty. Arabic comes shaped.
    std::string GetTextFromDictionary(std::string_view key) const;
    std::string GetTextFromDictionary(std::string_view key, bool& arab) const;
    bool GetTextFromDictionary(std::string_view key, std::string_view lang, std::string& text) const;

    std::string getShortLanguage() const;
    bool DoesAppSupportLanguage(std::string_view lang) const;
    /// Reads the forced language from the preferences.
    void RefreshCurrenteLanguage();
    /// Forces the next language of the table and answers its name.
    std::string ChangeLanguage();

private:
    static constexpr std::string_view kUnknown = "Unknown";

    std::vector<Ref<LocalizationsDictionary>> dictionaries;
    std::string forcelanguage{kUnknown};
    langStyle languageInfo = langStyle::Unknown;
    std::size_t _indexLang = 0;
};

/// Short for the manager's `GetTextFromDictionary(key)`, but a key that is nowhere is logged as an error.
std::string Localized(std::string_view key);

}  // namespace ringlets
