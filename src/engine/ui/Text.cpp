/*
 * Draws a string as textured quads and answers how much room it needs. Two caches stand between
 * the fields and the drawing: Layout() holds the text prepared for a font and options, and
 * Placed() holds the chosen size and glyph positions for one rectangle. Each compares its inputs
 * when asked, so fields can be written directly with no call to mark a change. Placed() goes
 * through Layout() first, because a new layout discards the old placement.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/core/AppState.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace ringlets {

namespace {

constexpr Rect kCaret{0.03f, -0.2f, 0.07f, 1.05f};  // ems from the pen
constexpr float kOverflowTolerance = 0.5f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("alignment", alignment);
    fields("lineSpacing", lineSpacing);
    fields("wrap", wrap);
    fields("richText", richText);
    fields("rightToLeft", rightToLeft);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("shadowOffset", shadowOffset);
    fields("shadowColor", shadowColor);
}

void Text::OnLateUpdate() {
    const float width = Rectangle().Size().x;
    // The announced width starts at -1, so the first pass raises the signal even for an empty
    // text.
    if (width == announcedWidth && text == announcedText) return;
    announcedWidth = width;
    announcedText = text;
    PreRender.Raise();
}

LayoutSize Text::LayoutAlong(Axis axis) const {
    // The width is asked for without a limit, so it is that of unwrapped lines. The height depends
    // on the width the rectangle has now, so the width must be settled first.
    return {.preferred = axis == kHorizontal ? PreferredSize(std::numeric_limits<float>::infinity()).x
                                             : PreferredHeight()};
}

bool Text::Overflows() const {
    const Vec2 box = Rectangle().Size();
    const Vec2 excess = Layout().Measure(ShownFontSize(), box.x) - box;
    return std::max(excess.x, excess.y) > kOverflowTolerance;
}

void Text::Draw(DrawList& list, const Paint& paint) const {
    // Glyph shapes are measured in ems, so a width of 3 at size 36 becomes 1/12. Shrinking the
    // text thins its outline in proportion.
    const float outline = outlineWidth / fontSize;
    // Back to front: shadow, outline, then the face over both. The shadow is drawn with the
    // outline's width, so it matches the outlined shape.
    if (shadowOffset != Vec2{0}) DrawGlyphs(list, paint, outline, shadowOffset, shadowColor);
    if (outline > 0) DrawGlyphs(list, paint, outline, Vec2{0}, outlineColor);
    DrawGlyphs(list, paint, 0, Vec2{0}, std::nullopt);
    if (showsCaret) DrawCaret(list, paint);
}

const TextLayout& Text::Layout() const {
    const Font* usedFont = font ? font.Get() : &Font::Default();
    const TextLayout::Options options{richText, rightToLeft, wrap, lineSpacing};
    if (source.font != usedFont || source.options != options || source.text != text) {
        layout.emplace(*usedFont, text, options);
        source = {text, usedFont, options};
        placement.reset();
    }
    return *layout;
}

const Text::Placement& Text::Placed() const {
    const TextLayout& measured = Layout();
    const Frame frame{Rectangle().LocalRect(), fontSize, minFontSize, alignment};
    // The frame lists what a placement depends on besides the layout; a new input to the placement
    // must be added to it.
    if (!placement || placement->frame != frame) {
        const float size =
            minFontSize > 0 ? measured.BestFit(minFontSize, fontSize, frame.box.Size()) : fontSize;
        placement = {frame, size, measured.Place(size, frame.box, AlignmentPoint(alignment))};
    }
    return *placement;
}

void Text::DrawGlyphs(DrawList& list, const Paint& paint, float outline, Vec2 offset,
                      std::optional<Color> flat) const {
    const auto& [frame, size, glyphs] = Placed();
    auto& atlas = AppState<GlyphAtlas>();
    for (const TextLayout::Glyph& glyph : glyphs) {
        if (!glyph.face) continue;
        const auto& [texture, quad, uv] =
            atlas.Get(*glyph.face, glyph.codePoint, size * paint.pixelsPerUnit, outline);
        if (!texture) continue;
        // A flat colour overrides the glyph's own, so coloured passages still cast a uniform
        // shadow and outline. Either one has its alpha multiplied by that of the text.
        const std::optional<Color> own = flat ? flat : glyph.color;
        const Vec2 pen = glyph.pen + offset;
        list.AddQuad(texture, Rect::Between(pen + quad.Min() * size, pen + quad.Max() * size), uv,
                     Shown(own ? own->WithAlpha(own->a * color.a) : color, paint));
    }
}

void Text::DrawCaret(DrawList& list, const Paint& paint) const {
    const auto& [frame, size, glyphs] = Placed();
    // The caret stands where one more narrow character would.
    const TextLayout longer{*source.font, text + ".", source.options};
    // Placed() has just refreshed the source, so its font is set here. The added character also
    // makes the list non-empty, so back() is valid for an empty text.
    const Vec2 pen = longer.Place(size, frame.box, AlignmentPoint(alignment)).back().pen;
    list.AddQuad(nullptr, Rect::Between(pen + kCaret.Min() * size, pen + kCaret.Max() * size), {},
                 Shown(color, paint));
}

}  // namespace ringlets
