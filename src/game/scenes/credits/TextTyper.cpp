/*
 * Types a text out: the first frame takes the whole string out of the Text, and a coroutine puts
 * it back letter by letter with a pause after each.
 */
#include "game/scenes/credits/TextTyper.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"

namespace ringlets {

void TextTyper::Describe(Fields& fields) {
    fields("DelayActivation", DelayActivation);
    fields("letterPause", letterPause);
}

void TextTyper::OnFirstFrame() {
    const Ref<Text> textComp = Owner().GetComponent<Text>();
    Start(TypeText(textComp, DecodeUtf8(std::exchange(textComp->text, ""))));
}

Routine TextTyper::TypeText(Ref<Text> textComp, std::u32string message) const {
    co_await Seconds(DelayActivation);
    for (const char32_t& letter : message) {
        // Whole code points are appended, so a multi-byte letter is never split.
        textComp->text += EncodeUtf8({&letter, 1});
        co_await Seconds(letterPause);
    }
}

}  // namespace ringlets
