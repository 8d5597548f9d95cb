/*
 * Turns a tap on a swatch into a brush colour or texture and shows which swatch is selected.
 * SendEvent filters the choice and announces it, but does not select the swatch: that waits for a
 * bar handler to call Selected, and Deselected on the one before. Palette swatches swap looks,
 * while texture swatches change scale and angle.
 */
#include "painting/bars/Swatches.h"

namespace ringlets {

namespace {

constexpr float kSelectedTextureScale = 0.75f;
constexpr float kPlainTextureScale = 0.65f;

}  // namespace

void ButtonPaintPaletteColor::Describe(Fields& fields) {
    ButtonPaint::Describe(fields);
    fields("Macchia", Macchia);
    fields("Normal", Normal);
    fields("unselectedColor", unselectedColor);
    fields("selectedColor", selectedColor);
    fields("Rotation", Rotation);
    fields("Scroll", Scroll);
    fields("myColor", MyColor);
}

void ButtonPaintPaletteColor::OnFirstFrame() {
    ButtonPaint::OnFirstFrame();
    if (!unselectedColor || !selectedColor) {
        // With no pair of look objects, the swatch's own image carries the colour.
        ImRender->color = MyColor;
        return;
    }
    for (const auto& look : {unselectedColor, selectedColor})
        look->GetComponentInChildren<UiImage>()->color = MyColor;
}

void ButtonPaintPaletteColor::SendEvent(bool def) {
    if (AcceptChoice(def)) OnColorSelected().Raise(MyColor, *this);
}

void ButtonPaintPaletteColor::Deselected() {
    ButtonPaint::Deselected();
    SwitchLook(Normal);
}

void ButtonPaintPaletteColor::Selected() {
    ButtonPaint::Selected();
    SwitchLook(Macchia);
}

bool ButtonPaintPaletteColor::AcceptChoice(bool def) {
    // Checked first, so a default repeated when the bar slides in again neither sounds nor
    // replaces a later choice.
    if (HasBeenDefaultSelected(def)) return false;
    if (Scroll && Scroll->velocity.x > 0 && Scroll->velocity.y > 0) return false;
    // A tap on the selected swatch is silent but still counts.
    if (!IsSelected()) Player->PlayRandomClip();
    return true;
}

void ButtonPaintPaletteColor::SwitchLook(const std::shared_ptr<Sprite>& sprite) {
    if (Macchia && Normal) {
        ImRender->sprite = sprite;
        return;
    }
    // Each object is flipped, not set, so exactly one must be active at the start, and Selected
    // and Deselected must alternate. PaintBarHandler keeps to that by ignoring the button that is
    // already current.
    for (const auto& look : {selectedColor, unselectedColor}) look->SetActive(!look->ActiveSelf());
}

void ButtonPaintTextureColor::Describe(Fields& fields) {
    ButtonPaintPaletteColor::Describe(fields);
    fields("RealTexture", RealTexture);
}

void ButtonPaintTextureColor::SendEvent(bool def) {
    if (!AcceptChoice(def)) return;
    const auto& sprite = RealTexture ? RealTexture : ImRender->sprite;
    // The swatch goes along as the sender, from which PaintingSceneController learns which button
    // to select.
    Post(EventBase::TextureSelected, {}, this, sprite ? sprite->texture : nullptr);
}

void ButtonPaintTextureColor::Deselected() {
    ButtonPaint::Deselected();  // NOLINT(bugprone-parent-virtual-call): it has no second look
    Pose(kPlainTextureScale, -Rotation);
}

void ButtonPaintTextureColor::Selected() {
    // The turn is relative, so a second call would add to the first: with a Rotation of 15, the
    // swatch would stand at 30 degrees and Deselected would bring it back only to 15.
    if (IsSelected()) return;
    ButtonPaint::Selected();  // NOLINT(bugprone-parent-virtual-call): it has no second look
    Pose(kSelectedTextureScale, Rotation);
}

void ButtonPaintTextureColor::Pose(float scale, float turn) {
    Owner().SetLocalScale({scale, scale, 1});
    Owner().SetAngle(Owner().LocalAngle() + turn);
}

}  // namespace ringlets
