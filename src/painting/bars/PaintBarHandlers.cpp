/*
 * Tracks the selected button of a bar and turns choices into painter settings. Palette swatches
 * and tools raise signals; the colour and tool handlers answer by moving the selection first and
 * then changing the brush colour or the brush. The plain handler does the selection alone and is
 * called directly, as PaintingSceneController does for its texture bar.
 */
#include "painting/bars/PaintBarHandlers.h"

#include "painting/bars/Swatches.h"
#include "painting/bars/ToolElement.h"
#include "painting/canvas/PainterBrush.h"

namespace ringlets {

void PaintBarHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Painter", Painter);
}

void PaintBarHandler::OnCreate() {
    OrluxBehaviour::OnCreate();
    if (!Painter) Painter = FindComponent<OrluxPainter>();
}

void PaintBarHandler::OnEventReceived(ButtonPaint& sender) {
    // Choosing the current button again must not deselect and reselect it: that would restart a
    // tool's journey.
    if (CurrentActiveElement.Get() == &sender) return;
    if (CurrentActiveElement) CurrentActiveElement->Deselected();
    sender.Selected();
    CurrentActiveElement = sender;
}

void ColorBarHandler::Describe(Fields& fields) {
    PaintBarHandler::Describe(fields);
    fields("scrollSpeed", scrollSpeed);
    fields.Method("MoveUp", this, &ColorBarHandler::MoveUp);
    fields.Method("MoveDown", this, &ColorBarHandler::MoveDown);
}

void ColorBarHandler::OnCreate() {
    PaintBarHandler::OnCreate();
    scrollRect = GetComponent<ScrollRect>();
}

void ColorBarHandler::Register() {
    ButtonPaintPaletteColor::OnColorSelected().Connect(this, [this](Color color, ButtonPaint& swatch) {
        // A repeated choice leaves the selection alone, but its colour is still sent to the
        // painter.
        OnEventReceived(swatch);
        ChangeBrushColor(color);
    });
}

void ColorBarHandler::Unregister() {
    // The signal belongs to the application's state, not to this bar, so the connection has to be
    // ended explicitly.
    ButtonPaintPaletteColor::OnColorSelected().Disconnect(this);
}

void ColorBarHandler::ChangeBrushColor(Color colorSelected) {
    if (Painter) Painter->CurrentPaintMaterial().SetBrushColor(colorSelected);
}

void ColorBarHandler::ScrollBy(float fraction) {
    // The position runs from 0 to 1. At 0.98 a step of 0.05 would reach 1.03 and is held at 1.
    scrollRect->SetNormalizedPosition(kVertical, Clamp01(scrollRect->NormalizedPosition().y + fraction));
}

void ToolBarHandler::Register() {
    Listen(EventBase::MagicBorderPressed, EventBase::ToolSelected);
    ToolElement::OnBrushSelected().Connect(this, [this](Ref<OrluxBrush> brush, ButtonPaint& tool) {
        OnEventReceived(tool);
        ChangeBrushType(brush);
    });
}

void ToolBarHandler::Unregister() {
    ToolElement::OnBrushSelected().Disconnect(this);
}

void ToolBarHandler::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) {
    if (event == EventBase::MagicBorderPressed) Painter->IsMagicBorderActive = param.Get<bool>();
}

void ToolBarHandler::ChangeBrushType(const Ref<OrluxBrush>& newBrush) {
    // An empty brush leaves both the texture bar and the painter's brush as they were.
    if (!newBrush) return;
    const bool usesTexture = newBrush->ColorType == OrluxBrush::enColorType::TextureColor;
    // Posted on every change of brush without checking where the bar is, since ButtonPaintBarMover
    // ignores a call that matches its state.
    Post(usesTexture ? EventBase::MoveBarIn : EventBase::MoveBarOut, enBarType::TEXTURE);
    Painter->Get<PainterBrush>()->SetBrush(newBrush);
}

}  // namespace ringlets
