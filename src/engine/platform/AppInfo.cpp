/*
 * Supplies the build's own facts, which become the defaults of `AppInfo`, and turns locale codes
 * into English language names. `DeviceLanguage` asks SDL for the player's locale and hands it to
 * `LanguageOfLocale`, which looks it up in a fixed table. Neither function stores its result in
 * `AppInfo`; whoever wants it in `systemLanguage` has to assign it.
 */
#include "engine/platform/AppInfo.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "Version.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

/// The first entry whose code begins the locale wins.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {{"af", "Afrikaans"},
                                                                        {"ar", "Arabic"},
                                                                        {"be", "Belarusian"},
                                                                        {"bg", "Bulgarian"},
                                                                        {"ca", "Catalan"},
                                                                        {"cs", "Czech"},
                                                                        {"da", "Danish"},
                                                                        {"de", "German"},
                                                                        {"el", "Greek"},
                                                                        {"en", "English"},
                                                                        {"es", "Spanish"},
                                                                        {"et", "Estonian"},
                                                                        {"eu", "Basque"},
                                                                        {"fi", "Finnish"},
                                                                        {"fo", "Faroese"},
                                                                        {"fr", "French"},
                                                                        {"he", "Hebrew"},
                                                                        {"hi", "Hindi"},
                                                                        {"hr", "SerboCroatian"},
                                                                        {"hu", "Hungarian"},
                                                                        {"id", "Indonesian"},
                                                                        {"is", "Icelandic"},
                                                                        {"it", "Italian"},
                                                                        {"ja", "Japanese"},
                                                                        {"ko", "Korean"},
                                                                        {"lt", "Lithuanian"},
                                                                        {"lv", "Latvian"},
                                                                        {"nb", "Norwegian"},
                                                                        {"nl", "Dutch"},
                                                                        {"nn", "Norwegian"},
                                                                        {"no", "Norwegian"},
                                                                        {"pl", "Polish"},
                                                                        {"pt", "Portuguese"},
                                                                        {"ro", "Romanian"},
                                                                        {"ru", "Russian"},
                                                                        {"sk", "Slovak"},
                                                                        {"sl", "Slovenian"},
                                                                        {"sr", "SerboCroatian"},
                                                                        {"sv", "Swedish"},
                                                                        {"th", "Thai"},
                                                                        {"tr", "Turkish"},
                                                                        {"uk", "Ukrainian"},
                                                                        {"vi", "Vietnamese"},
                                                                        {"zh_cn", "ChineseSimplified"},
                                                                        {"zh_sg", "ChineseSimplified"},
                                                                        {"zh_hk", "ChineseTraditional"},
                                                                        {"zh_tw", "ChineseTraditional"},
                                                                        {"zh", "Chinese"}};

}  // namespace

// Defined here because the value is a macro, which the header can then do without. It is the
// initial value of `AppInfo::version`.
std::string AppInfo::BuiltVersion() {
    return RINGLETS_VERSION;
}

// Settled when this file is compiled, so each `AppInfo` starts with the same answer whatever flags
// its users are built with. What counts is that the macro is defined, not its value: defining it
// as 0 still gives a debug build.
bool AppInfo::IsBuiltForDebugging() {
#ifdef RINGLETS_DEBUG
    return true;
#else
    return false;
#endif
}

// Compares whole parts of the code, ignoring the case of ASCII letters. "zh_TW.UTF-8" becomes
// "zh_tw_", passes over the entries for "zh_cn", "zh_sg" and "zh_hk", and gives
// "ChineseTraditional"; "zh_Hans_CN" fits none of the longer codes and ends at "zh", "Chinese".
// That is why "zh" must stay behind them in the table. The parts have to be joined by underscores:
// "pt-BR" is not found.
std::string LanguageOfLocale(std::string_view locale) {
    // Without a dot `find` gives `npos` and the whole locale is kept. The added underscore lets a
    // bare "de" match as "de_".
    const std::string code = AsciiLower(locale.substr(0, locale.find('.'))) + "_";
    for (const auto& [prefix, name] : kLanguages) {
        // The underscore after the prefix keeps a longer code from passing for a shorter one:
        // "fil_PH" does not begin with "fi_", so it is not taken for Finnish.
        if (code.starts_with(Concat(prefix, "_"))) return std::string{name};
    }
    // An empty locale ends here too, since "_" begins with none of the prefixes.
    return "Unknown";
}

// Falls back to "English" when the system names no locale, but gives "Unknown" when it names one
// that the table lacks, so callers must be ready for both.
std::string DeviceLanguage() {
    // SDL returns the whole list as one allocation, which a single `SDL_free` releases. The
    // strings belong to it as well, so they have to be used before `locale` goes out of scope.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale{SDL_GetPreferredLocales(), SDL_free};
    // The list ends with an entry whose language is null; a null in the first entry means that the
    // list is empty.
    if (!locale || !locale->language) return "English";
    // Only the first locale, the most preferred, is looked at. A language without a country
    // becomes "en_", which still matches.
    return LanguageOfLocale(Concat(locale->language, "_", locale->country ? locale->country : ""));
}

}  // namespace ringlets
