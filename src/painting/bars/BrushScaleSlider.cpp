/*
 * Passes the brush size both ways: moving the slider sets the brush scale, and a change of brush
 * puts that brush's ratio back on the slider. A button shows and hides the slider.
 */
#include "painting/bars/BrushScaleSlider.h"

namespace ringlets {

void BrushScaleSlider::Describe(Fields& fields) {
    fields("visibilityButton", visibilityButton);
    fields("slider", slider);
    fields("painterBrush", painterBrush);
}

void BrushScaleSlider::OnFirstFrame() {
    painterBrush->OnBrushChanged.Connect(this, &BrushScaleSlider::UpdateSlider);
    slider->ValueChanged.Connect(this, &BrushScaleSlider::OnSliderValueChanged);
    visibilityButton->Clicked.Connect(this, &BrushScaleSlider::OnVisibilityButtonClicked);
}

void BrushScaleSlider::OnSliderValueChanged(float value) {
    if (painterBrush) painterBrush->SetBrushScale(value);
}

void BrushScaleSlider::OnVisibilityButtonClicked() {
    const bool wasShown = slider->Owner().ActiveSelf();
    // Refreshed while still hidden, so that it appears at the current size.
    if (!wasShown) UpdateSlider();
    slider->Owner().SetActive(!wasShown);
}

}  // namespace ringlets
