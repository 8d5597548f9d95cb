#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "painting/canvas/PainterBrush.h"

namespace ringlets {

/// Ties a slider to the size of the brush, and a button to whether the slider shows.
class BrushScaleSlider final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void UpdateSlider() { slider->SetValue(painterBrush->BrushScaleRatio); }
    void OnSliderValueChanged(float value);
    void OnVisibilityButtonClicked();

private:
    Ref<Button> visibilityButton;
    Ref<Slider> slider;
    Ref<PainterBrush> painterBrush;
};

}  // namespace ringlets
