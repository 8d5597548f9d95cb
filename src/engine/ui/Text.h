#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace ringlets {

/// Shows a text in its rectangle. Lengths are canvas units.
class Text final : public Graphic, public ILayoutSource {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void Draw(DrawList& list, const Paint& paint) const override;
    LayoutSize LayoutAlong(Axis axis) const override;

    /// The room that it takes at `fontSize` when its lines are at most `widthLimit` long.
    Vec2 PreferredSize(float widthLimit) const { return Layout().Measure(fontSize, widthLimit); }
    /// The same, at the width of its rectangle.
    float PreferredHeight() const { return PreferredSize(Rectangle().Size().x).y; }
    /// The size at which it is drawn, after shrinking to fit.
    float ShownFontSize() const { return Placed().fontSize; }
    /// Whether it sticks out of its rectangle.
    bool Overflows() const;

    std::string text;
    Ref<Font> font;  // the default font when empty
    float fontSize = 36;
    /// Above 0, the text shrinks to fit its rectangle, but not below this size.
    float minFontSize = 0;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    /// Draws the characters from right to left. Arabic is drawn so in any case, and shaped if it is not yet.
    bool rightToLeft = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0};
    Color shadowColor = kBlack.WithAlpha(0.4f);
    bool showsCaret = false;

    /// Raised before the frame's layout whenever the text or the width has changed.
    Signal<> PreRender;

private:
    struct Source {
        std::string text;
        const Font* font = nullptr;
        TextLayout::Options options;
    };
    struct Frame {
        Rect box;
        float fontSize = 0, minFontSize = 0;
        Alignment alignment{};
        bool operator==(const Frame&) const = default;
    };
    struct Placement {
        Frame frame;
        float fontSize;
        std::vector<TextLayout::Glyph> glyphs;
    };

    const TextLayout& Layout() const;
    const Placement& Placed() const;
    void DrawGlyphs(DrawList& list, const Paint& paint, float outline, Vec2 offset,
                    std::optional<Color> flat) const;
    void DrawCaret(DrawList& list, const Paint& paint) const;

    // Fields may be written at any time, so what is derived remembers what it was derived from.
    mutable Source source;
    mutable std::optional<TextLayout> layout;
    mutable std::optional<Placement> placement;
    std::string announcedText;
    float announcedWidth = -1;
};

}  // namespace ringlets
