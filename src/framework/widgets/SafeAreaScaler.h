#pragma once

#include "engine/ui/RectTransform.h"

namespace ringlets {

/// Fits its rectangle, which carries a canvas, to the part of the screen that no notch covers; once.
class SafeAreaScaler final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    // The anchors are shares of the safe area at 0, and of the whole canvas at 1.
    float matchX = 1;
    float matchY = 1;
};

}  // namespace ringlets
