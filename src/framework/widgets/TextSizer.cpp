/*
 * Fits a rectangle to its text at an update, but only when the text, the size or the controlled
 * axes differ from the last fit.
 */
#include "framework/widgets/TextSizer.h"

namespace ringlets {

void TextSizer::Describe(Fields& fields) {
    fields("Text", Text);
    fields("ResizeTextObject", ResizeTextObject);
    fields("Padding", Padding);
    fields("MaxSize", MaxSize);
    fields("MinSize", MinSize);
    fields("ControlAxes", ControlAxes);
}

void TextSizer::OnUpdate() {
    // The null flag goes first because `Current()` reads through `Text`.
    if (_isTextNull || lastFit == Current()) return;

    const Vec2 preferred = Text->PreferredSize(MaxX());
    // Padding is added after the limits: a preferred width of 1200 with a maximum of 1000 and
    // padding 20 gives 1020.
    const Vec2 size = glm::clamp(preferred, {MinX(), MinY()}, {MaxX(), MaxY()}) + Padding;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Controls(axis)) continue;
        Rectangle().SetSize(axis, size[axis]);
        if (ResizeTextObject) Text->Rectangle().SetSize(axis, size[axis]);
    }
    // Taken after resizing, so the new size does not count as a change.
    lastFit = Current();
}

void TextSizer::Refresh() {
    lastFit.reset();
    _isTextNull = !Text;
}

bool TextSizer::Controls(Axis axis) const {
    return ControlAxes == Mode::Both ||
           ControlAxes == (axis == kHorizontal ? Mode::Horizontal : Mode::Vertical);
}

float TextSizer::Limit(Axis axis, Vec2 limits) const {
    return (Controls(axis) ? limits : Rectangle().Size() - Padding)[axis];
}

}  // namespace ringlets
