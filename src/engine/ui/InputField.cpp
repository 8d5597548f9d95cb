/*
 * Edits a text from typed characters while its object is the event system's selection. `OnUpdate`
 * settles the focus, takes the typing and then refreshes the label if the text differs from what
 * was last shown, so text assigned from outside appears too.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/EventSystem.h"

namespace ringlets {

namespace {

constexpr double kBlinkPeriod = 1;  // seconds

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    fields("multiline", multiline);
}

void InputField::OnUpdate() {
    SetFocused(TheEventSystem().selected == &Owner() && IsInteractable());
    if (isFocused) TakeTyping();
    if (text != shownText) Show();
    if (placeholder) placeholder->SetEnabled(text.empty());
    // The caret shows in the first half of each period: 0.3 seconds after a change it is visible,
    // at 0.7 it is not.
    label->showsCaret =
        isFocused && std::fmod(TheClock().RealTime() - lastShown, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::SetFocused(bool focused) {
    // Repeated while focused but withdrawn just once, on losing focus, so an idle field does not
    // cancel another's request.
    if (std::exchange(isFocused, focused) != focused || focused) TheInput().wantsText = focused;
}

void InputField::TakeTyping() {
    std::u32string typed = DecodeUtf8(TheInput().TypedText());
    if (TheInput().WasKeyPressed(KeyCode::Return)) {
        if (multiline) typed += U'\n';
        if (!multiline) TheEventSystem().selected = nullptr;
    }
    if (typed.empty()) return;

    std::u32string characters = DecodeUtf8(text);
    for (const char32_t character : typed) {
        const bool isShown = character >= U' ' || (character == U'\n' && multiline);
        // Works on code points, so a backspace removes a whole multi-byte letter.
        if (character == U'\b' && !characters.empty()) characters.pop_back();
        if (isShown && std::ssize(characters) < characterLimit) characters += character;
    }
    // A letter typed and erased within one update raises nothing.
    if (const std::string before = std::exchange(text, EncodeUtf8(characters)); before != text)
        ValueChanged.Raise(text);
}

void InputField::Show() {
    shownText = text;
    lastShown = TheClock().RealTime();
    label->richText = false;
    label->wrap = multiline;

    // The start of a long text is left out, so that its end stays in sight.
    const std::u32string characters = DecodeUtf8(text);
    // Binary search for the fewest characters to drop. If the last 3 of 8 fit, it tries dropping 4
    // (overflows), 6 (fits) and 5 (fits), and settles on 5.
    std::size_t tooFew = 0, enough = characters.size();
    while (tooFew < enough) {
        const std::size_t dropped = (tooFew + enough) / 2;
        label->text = EncodeUtf8(characters.substr(dropped));
        if (label->Overflows()) {
            tooFew = dropped + 1;
        } else {
            enough = dropped;
        }
    }
    // The last trial may have been one that overflowed, so the label is set again.
    label->text = EncodeUtf8(characters.substr(enough));
}

}  // namespace ringlets
