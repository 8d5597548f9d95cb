/*
 * Ties the members of the shared panel look to field names, so that authored data can fill them.
 * The names are separate strings: renaming a member leaves its field name as it was, and a new
 * member needs its own line here.
 */
#include "framework/panels/Data_UIManager.h"

#include "engine/render/RenderFields.h"
#include "engine/text/Font.h"

namespace ringlets {

void Data_UIManager::Describe(Fields& fields) {
    fields("defaultOrientation", defaultOrientation);
    fields("okButton", okButton);
    fields("cancelButton", cancelButton);
    fields("closeButton", closeButton);
    fields("background", background);
    fields("foreground", foreground);
    fields("waitImage", waitImage);
    fields("kidsControlImages", kidsControlImages);
    fields("obscurePanelColor", obscurePanelColor);
    fields("fontColor", fontColor);
    fields("defaultFont", defaultFont);
    fields("arabicFont", arabicFont);
    fields("chineseFont", chineseFont);
    fields("japaneseFont", japaneseFont);
    fields("russianFont", russianFont);
}

}  // namespace ringlets
