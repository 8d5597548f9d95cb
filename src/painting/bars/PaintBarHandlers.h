#pragma once

#include "engine/ui/ScrollRect.h"
#include "painting/bars/ButtonPaint.h"
#include "painting/canvas/OrluxBrush.h"
#include "painting/canvas/OrluxPainter.h"

namespace ringlets {

/// Keeps one button of a bar selected.
class PaintBarHandler : public OrluxBehaviour {
public:
    enum class enBarType { TOOLS, COLOR, TEXTURE };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    virtual void OnEventReceived(ButtonPaint& sender);

    Ref<ButtonPaint> CurrentActiveElement;

protected:
    Ref<OrluxPainter> Painter;  // the scene's when none is given
};

/// Hands the chosen swatch's colour to the painter. It sits on the bar's scroll view.
class ColorBarHandler final : public PaintBarHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void Unregister() override;

    void ChangeBrushColor(Color colorSelected);
    void MoveUp() { ScrollBy(scrollSpeed); }
    void MoveDown() { ScrollBy(-scrollSpeed); }

private:
    void ScrollBy(float fraction);

    float scrollSpeed = 0.05f;  // of the whole way, for each press of an arrow
    Ref<ScrollRect> scrollRect;
};

/// Hands the chosen tool's brush, and the state of the magic border, to the painter.
class ToolBarHandler final : public PaintBarHandler, public IListener {
public:
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    /// Also calls the texture bar in for a brush that paints with a texture, and sends it out for any other.
    void ChangeBrushType(const Ref<OrluxBrush>& newBrush);
};

}  // namespace ringlets
