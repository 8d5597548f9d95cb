/*
 * Writes six captions into text components once, on the first frame, looking each one up by key. A
 * single table pairs field names with keys, so its order ties the slot that content fills to the
 * caption shown there.
 */
#include "game/tutorial/TutorialLocalizedTextHandler.h"

#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace ringlets {

namespace {

struct Caption {
    std::string_view field, key;
};

constexpr std::array<Caption, TutorialLocalizedTextHandler::kTextCount> kCaptions{{
    {"HelloText", "ciao_tutorial"},
    {"ObjectText", "seleziona_pettine_tutorial"},
    {"PlayText", "pettina_tutorial"},
    {"SwipeText", "swipe_tutorial"},
    {"PortraitText", "quadro_aiuto_tutorial"},
    {"EndText", "buon_divertimento"},
}};
constexpr std::string_view kJapaneseFont = "telavi_vizidivi";

}  // namespace

void TutorialLocalizedTextHandler::Describe(Fields& fields) {
    for (std::size_t i = 0; i < kTextCount; ++i) fields(kCaptions[i].field, texts[i]);
}

void TutorialLocalizedTextHandler::OnFirstFrame() {
    const bool isJapanese = LocalizationManager::Instance()->getShortLanguage() == "ja";
    for (std::size_t i = 0; i < kTextCount; ++i) {
        texts[i]->text = Localized(kCaptions[i].key);
        // Only Japanese swaps the font; in other languages a text keeps the one it came with.
        if (isJapanese) texts[i]->font = LoadAsset<Font>(kJapaneseFont);
    }
}

}  // namespace ringlets
