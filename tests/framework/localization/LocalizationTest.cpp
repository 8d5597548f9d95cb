/*
 * Checks that the shipped translations are complete and drawable, that keys used by content and
 * code exist, and how the current language is chosen and shown. The first tests sweep
 * dictionaries, scenes, templates and source files, so new keys are covered without changing the
 * tests. The later ones set the device language or stored preferences and read the result through
 * Localized or a label.
 */
#include "engine/assets/DataFolders.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationsDictionary.h"
#include "framework/localization/LocalizedString.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class LocalizationTest : public GameTest {
protected:
    static std::vector<Ref<LocalizationsDictionary>> AllDictionaries() {
        std::vector<Ref<LocalizationsDictionary>> dictionaries;
        for (const std::string& name : TheData().List("assets", ".json")) {
            if (name.ends_with("_localizations"))
                dictionaries.push_back(LoadAsset<LocalizationsDictionary>(name));
        }
        return dictionaries;
    }

    static void ExpectKeysKnown(const Json& json, const std::string& file) {
        // Ends the recursion at plain values; only objects and arrays have members to visit.
        if (!json.is_structured()) return;
        for (const Json& key :
             {Member(Member(json, "LocalizedString"), "Key"), Member(json, "LocalizationKey")}) {
            // An empty key is allowed, since a component may have no text of its own. Any other
            // must resolve to a text that is not empty.
            EXPECT_TRUE(AsString(key).empty() || !Localized(AsString(key)).empty()) << key << " in " << file;
        }
        for (const Json& member : json) ExpectKeysKnown(member, file);
    }
};

TEST_F(LocalizationTest, EveryKeyHasEveryLanguageAndEveryGlyph) {
    // Without this, a folder that was not found would leave the loops empty and the test would
    // pass.
    ASSERT_GE(AllDictionaries().size(), 3);
    for (const auto& dictionary : AllDictionaries()) {
        std::set<std::string> keys;
        std::map<std::string_view, Localization> tables;
        for (const auto& [locale, pairs] : dictionary->Entries()) {
            tables.emplace(locale, pairs);
            // Gathers the keys of all languages together, so that one present in a single language
            // is reported as lacking in the others.
            for (const auto& entry : pairs) keys.insert(entry.key);
        }
        for (const auto& [name, code] : LocalizationManager::SupportedLanguages) {
            for (const std::string& key : keys) {
                // Indexing creates an empty table for a language the dictionary lacks, so each of
                // its keys is then reported instead of the test stopping.
                const std::string text = tables[code].GetText(key).value_or("");
                EXPECT_NE(text, "") << key << " lacks " << code;
                // Shaping comes first because Arabic letters are drawn in their joined forms, and
                // those are the glyphs the font needs.
                EXPECT_EQ(Font::Default().MissingGlyphs(ShapeArabic(text)), "") << key << " in " << code;
            }
        }
    }
}

TEST_F(LocalizationTest, EveryKeyThatContentNamesExists) {
    for (const std::string_view folder : {"scenes", "templates"}) {
        for (const std::string& name : TheData().List(folder, ".json")) {
            ExpectKeysKnown(*TheData().ReadJson(Concat(folder, "/", name, ".json")), name);
        }
    }
}

// Keys that code takes from a table are caught when they are played, since `Localized` logs an error.
TEST_F(LocalizationTest, EveryKeyThatCodeSpellsOutExists) {
    constexpr std::string_view kCall = "Localized(\"";
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator{RINGLETS_SOURCES}) {
        const std::string code = file.is_regular_file() ? Files::ReadText(file.path()).value() : "";
        for (std::size_t at = 0; (at = code.find(kCall, at)) != code.npos;) {
            // Moves past the opening quote, so the key runs up to the next quote:
            // Localized("attesa") yields attesa. The next search starts from here, which keeps the
            // loop advancing.
            at += kCall.size();
            keys.insert(code.substr(at, code.find('"', at) - at));
        }
    }
    // Proves that the scan found real calls; an empty set would satisfy the loop below.
    ASSERT_THAT(keys, testing::Contains("attesa"));
    for (const std::string& key : keys) EXPECT_NE(Localized(key), "") << key;
}

TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageUnlessOneIsStored) {
    LocalizationManager& manager = *LocalizationManager::Instance();
    TheAppInfo().systemLanguage = LanguageOfLocale("de_DE.UTF-8");
    EXPECT_EQ(Localized("buon_divertimento"), "Viel Spaß!");
    TheAppInfo().systemLanguage = "Faroese";
    // A language that is not supported falls back to English.
    EXPECT_EQ(Localized("buon_divertimento"), "Have fun!");
    // Asked of the manager directly, because Localized would log an error for an unknown key.
    EXPECT_EQ(manager.GetTextFromDictionary("no such key"), "");

    TheAppInfo().systemLanguage = "German";
    ThePreferences().SetString("currentLanguage", "English");
    ThePreferences().SetString("currentLanguageInfo", "USA");
    // The stored choice is picked up here, and from then on it outranks the German of the device.
    manager.RefreshCurrenteLanguage();
    EXPECT_EQ(manager.getShortLanguage(), "enusa");
    EXPECT_EQ(Localized("buon_divertimento"), "Have fun!");
}

TEST_F(LocalizationTest, ALanguageThatTheGameLacksIsEnglishInTheSharedDictionaries) {
    LoadAsset<LocalizationsDictionary>("Languages/app_localizations")
        ->SetEntries({{"en", {{"own", "Own"}, {"gap", "Gap"}}}, {"zh", {{"own", "自"}, {"gap", ""}}}});
    TheAppInfo().systemLanguage = "ChineseTraditional";
    EXPECT_EQ(Localized("own"), "自");
    // The Chinese entry exists but is empty, and an empty text counts as missing, so the English
    // one is used.
    EXPECT_EQ(Localized("gap"), "Gap");
    // This key is not among the entries set above. It comes from another dictionary, where this
    // language reads as English.
    EXPECT_EQ(Localized("attesa"), "Please wait…");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndTurnsRoundForArabic) {
    const Ref<SceneObject> object = CreateObject("Label");
    const Ref<Text> label = object->AddComponent<Text>();
    object->AddComponent<LocalizedString>()->Key = "buon_divertimento";
    Step();
    EXPECT_EQ(label->text, "Have fun!");
    while (LocalizationManager::Instance()->ChangeLanguage() != "Arabic") continue;
    // No Step lies between the change of language and these checks, so the label has to be updated
    // within ChangeLanguage itself.
    EXPECT_TRUE(IsShapedArabic(label->text));
    EXPECT_TRUE(label->rightToLeft);
    EXPECT_EQ(label->alignment, Alignment::Right);
}

}  // namespace

}  // namespace ringlets
