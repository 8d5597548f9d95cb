#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ringlets {

/// A control that takes typed text at its end, from a touch on it until a touch elsewhere.
class InputField final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;

    std::string text;
    /// Raised for what the player types.
    Signal<const std::string&> ValueChanged;

private:
    void SetFocused(bool focused);
    void TakeTyping();
    void Show();

    Ref<Text> label;
    Ref<Graphic> placeholder;  // shown while there is no text
    int characterLimit = 1000;
    bool multiline = false;
    bool isFocused = false;
    std::string shownText;
    double lastShown = 0;  // real seconds; the caret blinks from then on
};

}  // namespace ringlets
