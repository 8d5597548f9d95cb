#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ringlets {

class Font;
class FontFace;

/// A text measured once, which can then be broken into lines at any size and width.
class TextLayout {
public:
    struct Options {
        bool richText = true;
        /// For a text without Arabic. In one with it, exactly the paragraphs that have some run from the
        /// right.
        bool rightToLeft = false;
        bool wrap = true;
        float lineSpacing = 1;
        bool operator==(const Options&) const = default;
    };

    struct Glyph {
        char32_t codePoint;
        const FontFace* face;  // none for white space
        float advance;         // ems
        std::optional<Color> color;
        bool runsFromRight = false;  // as its whole paragraph does
        Vec2 pen{0};                 // the left end of its baseline, once placed
    };

    TextLayout(const Font& font, std::string_view text, const Options& options);

    /// The room that the text takes at a font size when its lines are at most `width` long.
    Vec2 Measure(float fontSize, float width) const;
    /// The largest font size in a range at which the text fits `box` with no word broken.
    float BestFit(float smallest, float largest, Vec2 box) const;
    /// The glyphs placed in `box`; `alignment` runs from (0, 0), bottom left, to (1, 1).
    std::vector<Glyph> Place(float fontSize, const Rect& box, Vec2 alignment) const;

private:
    struct Line {
        std::size_t begin, end, next;
        float width;  // ems
        bool breaksWord = false;
    };

    void SetDirections();
    std::vector<Line> BreakLines(float width) const;
    Line LineFrom(std::size_t begin, float width) const;
    Line TrimmedLine(std::size_t begin, std::size_t end, std::size_t next) const;
    Vec2 SizeOf(std::span<const Line> lines) const;

    Options options;
    std::vector<Glyph> glyphs;
};

}  // namespace ringlets
