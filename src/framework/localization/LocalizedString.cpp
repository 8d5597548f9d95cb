/*
 * Writes the translation of one key, with its decoration, into a set of text components. OnCreate
 * completes the set and listens for a change of language, OnFirstFrame fills the texts for the
 * first time, and each later signal runs the same UpdateLanguage.
 */
#include "framework/localization/LocalizedString.h"

#include <algorithm>

#include "engine/text/Arabic.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace ringlets {

void LocalizedString::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Key", Key);
    fields("prefix", prefix);
    fields("suffix", suffix);
    fields("Texts", Texts);
    fields("autoAlignment", autoAlignment);
    fields("RemoveLineBreaks", RemoveLineBreaks);
    fields("ToUpper", ToUpper);
    fields("NewLine", NewLine);
}

void LocalizedString::OnCreate() {
    for (const Ref<Text>& own : Owner().GetComponents<Text>()) {
        // A component that the content already lists is not added twice.
        if (std::ranges::count(Texts, own) == 0) Texts.push_back(own);
    }
    LocalizationManager::ChangedLanguage().Connect(this, &LocalizedString::UpdateLanguage);
}

void LocalizedString::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    UpdateLanguage();
}

void LocalizedString::UpdateLanguage() {
    bool arab = false;
    const std::string translation = LocalizationManager::Instance()->GetTextFromDictionary(Key, arab);
    for (const Ref<Text>& label : Texts) {
        // A Latin name in the Arabic column was not reversed, so it would read backwards from the right.
        label->rightToLeft = arab && ContainsArabic(translation);
        label->text = Decorated(translation);
        // This goes by the language alone, so a Latin name is moved to the right too.
        if (arab && autoAlignment) label->alignment = Alignment::Right;
    }
}

std::string LocalizedString::Decorated(std::string_view translation) const {
    // With NewLine and the prefix "+", "5" becomes a line break and "+5".
    std::string text = Concat(NewLine ? "\n" : "", prefix, translation, suffix);
    if (ToUpper) text = UpperCase(text);
    return RemoveLineBreaks ? ReplaceAll(text, "<br>", "") : text;
}

}  // namespace ringlets
