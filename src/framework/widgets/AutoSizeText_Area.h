#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/WaitForLayoutComplete.h"

namespace ringlets {

/// Makes the `LayoutElement` beside it as tall as the `Text` beside it.
class AutoSizeText_Area final : public Component {
public:
    void OnFirstFrame() override { Start(AutoSize()); }

    /// Start it again after changing the text.
    Routine AutoSize() {
        co_await WaitForLayoutComplete{};
        LayoutElement& element = *Owner().GetComponent<LayoutElement>();
        element.minHeight = element.preferredHeight = Owner().GetComponent<Text>()->PreferredHeight();
    }
};

}  // namespace ringlets
