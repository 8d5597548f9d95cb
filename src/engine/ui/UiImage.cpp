/*
 * Draws a sprite as up to nine stretched pieces, or a flat quad without one. Draw first settles
 * the rectangle to cover, then the part of it that the fill uncovers. Both the sprite and the
 * rectangle are cut into three columns and rows, and matching cells are paired. Clipping happens
 * last, piece by piece, so a partial fill cuts the picture off and does not squeeze it.
 */
#include "engine/ui/UiImage.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/RenderFields.h"

namespace ringlets {

namespace {

/// The edges of a rectangle's three columns and rows.
using Slices = std::array<Vec2, 4>;

// The border holds left, bottom, right and top. When opposite borders don't fit, both shrink by
// the same factor: a width of 10 with borders 8 and 12 gives a factor of 0.5 and edges at 0, 4, 4
// and 10, leaving the middle column empty. The lower bound avoids dividing by zero when there is
// no border.
Slices Slice(const Rect& rect, Vec4 border) {
    const Vec2 low{border.x, border.y}, high{border.z, border.w};
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1e-5f), 1.0f);
    return {rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
}

Rect Cell(const Slices& slices, int column, int row) {
    return Rect::Between({slices[column].x, slices[row].y}, {slices[column + 1].x, slices[row + 1].y});
}

Rect Overlap(const Rect& a, const Rect& b) {
    return Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// Written as a negation so that a NaN size counts as empty too.
bool IsEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
    // Divides by the size of the source rectangle, so callers must rule out an empty one first.
    const auto map = [&](Vec2 point) { return to.Min() + (point - from.Min()) / from.Size() * to.Size(); };
    return Rect::Between(map(part.Min()), map(part.Max()));
}

/// Stretches `source`, a piece of the sprite, over `target`, and draws what lies within `visible`.
void AddPiece(DrawList& list, const Sprite& sprite, const Rect& source, const Rect& target,
              const Rect& visible, const Color& color) {
    if (IsEmpty(source) || IsEmpty(target)) return;
    // The sprite's quad may cover less than its full rectangle, so the piece is trimmed to it
    // before being stretched. The clipped result is then mapped back through the same piece to
    // find its texture coordinates, which keeps the texture in step with the cut.
    const Rect quad = Overlap(Mapped(Overlap(source, sprite.quad), source, target), visible);
    if (IsEmpty(quad)) return;
    list.AddQuad(sprite.texture.get(), quad, Mapped(Mapped(quad, target, source), sprite.quad, sprite.uv),
                 color);
}

constexpr Rect kWholeTexture{0, 0, 1, 1};

}  // namespace

void UiImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
    fields("fillAmount", fillAmount);
    fields("fillFrom", fillFrom);
}

void UiImage::OnCreate() {
    RectTransform& rectangle = Rectangle();
    // Equal anchors add no size of their own, so with a zero delta the rectangle would be empty.
    // Stretched anchors are left alone.
    const bool hasNoSize = rectangle.AnchorMin() == rectangle.AnchorMax() && rectangle.SizeDelta() == Vec2{0};
    if (sprite && hasNoSize) rectangle.SetSizeDelta(sprite->PixelSize());
}

void UiImage::Draw(DrawList& list, const Paint& paint) const {
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    const Rect rect = DrawnRect(shown);
    const Rect visible = FilledPart(rect);
    const Color shownColor = Shown(color, paint);
    if (shownColor.a <= 0 || IsEmpty(visible)) return;
    if (!shown) return list.AddQuad(nullptr, visible, kWholeTexture, shownColor);

    const Slices source = Slice(shown->rect, shown->border);
    // The source keeps the border in the sprite's units, while the target has it in canvas units.
    // Without a border the outer columns and rows are empty, and only the middle cell is drawn.
    const Slices target = Slice(rect, shown->border * shown->pixelsPerUnit * borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddPiece(list, *shown, Cell(source, column, row), Cell(target, column, row), visible, shownColor);
        }
    }
}

LayoutSize UiImage::LayoutAlong(Axis axis) const {
    if (!sprite) return {};
    const Vec4 border = sprite->border * sprite->pixelsPerUnit * borderScale;
    // A sliced sprite asks just for its two borders along the axis, since its middle can stretch.
    // The override sprite is not consulted, so swapping it leaves the layout unchanged.
    return {.preferred = border == Vec4{0} ? sprite->PixelSize()[axis] : border[axis] + border[axis + 2]};
}

Rect UiImage::DrawnRect(const Sprite* shown) const {
    const Rect rect = Rectangle().LocalRect();
    if (!shown || !preserveAspect) return rect;
    const Vec2 room = rect.Size() / shown->rect.Size();
    // The tighter direction decides: a 2 by 1 sprite in a 100 by 100 rectangle has room for
    // factors 50 and 100, so it is drawn 100 by 50.
    const Vec2 size = shown->rect.Size() * std::min(room.x, room.y);
    // Local coordinates have their origin at the pivot, so the smaller picture stays anchored
    // there.
    const Vec2 corner = -size * Rectangle().Pivot();
    return Rect::Between(corner, corner + size);
}

Rect UiImage::FilledPart(const Rect& rect) const {
    const Axis axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? kHorizontal : kVertical;
    // At a width of 200 and an amount of 0.25, 150 units are hidden, taken from the side opposite
    // the one it fills from.
    const float hidden = rect.Size()[axis] * (1 - Clamp01(fillAmount));
    Vec2 min = rect.Min(), max = rect.Max();
    if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
        max[axis] -= hidden;
    } else {
        min[axis] += hidden;
    }
    return Rect::Between(min, max);
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
}

void RawImage::Draw(DrawList& list, const Paint& paint) const {
    list.AddQuad(texture.get(), Rectangle().LocalRect(), kWholeTexture, Shown(color, paint));
}

}  // namespace ringlets
