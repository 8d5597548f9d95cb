/*
 * Turns a text into glyphs measured in ems, then breaks and places them for a given size and box.
 * The constructor shapes Arabic, parses tags, finds faces and sets each paragraph's direction;
 * after that the glyphs do not change, so the const methods can be called in any order and
 * repeatedly. Measuring, fitting and placing all go through `BreakLines`, so they agree on the
 * lines. Glyphs that run from the right are stored in that order and turned round only when
 * placed.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/text/Arabic.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

// One set of line measures, in ems, serves every face, so that a translation does not move a text.
constexpr float kLineHeight = 1.25f;
// How far the first baseline lies below the top of the text.
constexpr float kAscent = 0.97f;
constexpr float kSpaceAdvance = 0.29f;
/// Keeps a text on one line in a box that was made exactly as wide as it.
constexpr float kWidthTolerance = 0.002f;
constexpr int kBestFitSteps = 7;

bool IsOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != set.npos;
}
bool IsBreakingSpace(char32_t c) {
    return IsWhiteSpace(c) && !IsOneOf(c, U"\u00A0\u202F");
}

/// Chinese and Japanese are written without spaces; Korean has them.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The bans come first and outweigh the permissions: an ideograph may be parted from the next one,
// but not from a `。` after it. As white space may not start a line, several spaces in a row stay
// together and the break comes after the last.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U"、。，．・：；？！）」』】》”’…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)";
    constexpr std::u32string_view kNeverLast = U"（「『【《“‘(";
    if (IsWhiteSpace(after) || IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
    return IsBreakingSpace(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<StyledCharacter> Characters(std::string_view text, bool isRich) {
    const bool needsShaping = ContainsArabic(text) && !IsShapedArabic(text);
    // `ShapeArabic` answers in order from the left, in which the last line comes first and tags
    // are backwards. Reversing it makes lines and tags readable to the code below. Text that
    // already has joined forms is taken as it stands, so that it is not shaped twice.
    const std::u32string codePoints = DecodeUtf8(needsShaping ? ReverseCodePoints(ShapeArabic(text)) : text);
    if (isRich) return ParseRichText(codePoints);
    std::vector<StyledCharacter> characters;
    for (const char32_t codePoint : codePoints) characters.push_back({codePoint});
    return characters;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view text, const Options& wanted) : options{wanted} {
    for (const auto& [codePoint, color] : Characters(text, options.richText)) {
        if (IsWhiteSpace(codePoint)) {
            // White space has no face, and the line breaking relies on that to tell it from drawn
            // glyphs. A character that no face has is left out altogether.
            glyphs.push_back({codePoint, nullptr, kSpaceAdvance});
        } else if (const FontFace* face = font.FaceFor(codePoint)) {
            glyphs.push_back({codePoint, face, face->Advance(codePoint), color});
        }
    }
    SetDirections();
}

void TextLayout::SetDirections() {
    const bool isAllFromRight =
        options.rightToLeft && std::ranges::none_of(glyphs, IsArabic, &Glyph::codePoint);
    for (std::span<Glyph> rest = glyphs; !rest.empty();) {
        const auto end = std::ranges::find(rest, U'\n', &Glyph::codePoint);
        // The line break belongs to the paragraph that it ends, so `rest` shrinks even when the
        // paragraph is otherwise empty.
        const std::span<Glyph> paragraph{rest.begin(), end == rest.end() ? end : end + 1};
        const bool runsFromRight =
            isAllFromRight || std::ranges::any_of(paragraph, IsArabic, &Glyph::codePoint);
        for (Glyph& glyph : paragraph) glyph.runsFromRight = runsFromRight;
        rest = rest.subspan(paragraph.size());
    }
}

Vec2 TextLayout::Measure(float fontSize, float width) const {
    return SizeOf(BreakLines(width / fontSize)) * fontSize;
}

float TextLayout::BestFit(float smallest, float largest, Vec2 box) const {
    const auto fits = [&](float fontSize) {
        const std::vector<Line> lines = BreakLines(box.x / fontSize);
        // Compared in ems, so the tolerance means the same at every size.
        const Vec2 excess = SizeOf(lines) - box / fontSize;
        return std::max(excess.x, excess.y) <= kWidthTolerance &&
               std::ranges::none_of(lines, &Line::breaksWord);
    };
    if (fits(largest)) return largest;
    // Each step halves the range, so seven leave 1/128 of it: from 10 to 42 the answer is within
    // 0.25. `smallest` is returned even when nothing was found to fit.
    for (int step = 0; step < kBestFitSteps; ++step) {
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

std::vector<TextLayout::Glyph> TextLayout::Place(float fontSize, const Rect& box, Vec2 alignment) const {
    const std::vector<Line> lines = BreakLines(box.width / fontSize);
    const float height = SizeOf(lines).y * fontSize;
    // Y grows upwards. One line at size 20 is 25 high, so in a box 100 high with `alignment.y` at
    // 1 its baseline is 75 + 25 - 19.4 = 80.6 above the bottom.
    float baseline = box.y + (box.height - height) * alignment.y + height - kAscent * fontSize;

    std::vector<Glyph> placed;
    for (const Line& line : lines) {
        float x = box.x + (box.width - line.width * fontSize) * alignment.x;
        for (std::size_t i = 0; i < line.end - line.begin; ++i) {
            // A line lies within one paragraph, so its first glyph tells the direction of all. The
            // pen moves right in either case; from the right, the glyphs 0, 1, 2 are taken as 2,
            // 1, 0. The copy leaves the stored glyphs untouched.
            Glyph& glyph = placed.emplace_back(
                glyphs[glyphs[line.begin].runsFromRight ? line.end - 1 - i : line.begin + i]);
            glyph.pen = {x, baseline};
            x += glyph.advance * fontSize;
        }
        baseline -= kLineHeight * options.lineSpacing * fontSize;
    }
    return placed;
}

// `LineFrom` must answer a `next` beyond `begin`, or this would not end. A line break at the very
// end of the text adds no empty line after it.
std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.back().next) {
        lines.push_back(LineFrom(begin, width));
    }
    return lines;
}

TextLayout::Line TextLayout::LineFrom(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        if (glyphs[i].codePoint == U'\n') return TrimmedLine(begin, i, i + 1);
        // Noted before the width is tested, so that a break just before the glyph that overflows
        // can be used.
        if (i > begin && CanBreakBetween(glyphs[i - 1].codePoint, glyphs[i].codePoint)) lastBreak = i;
        used += glyphs[i].advance;
        // The first glyph is accepted however wide it is, so that each line advances. White space
        // may hang over the edge, as it is trimmed later.
        if (!options.wrap || i == begin || !glyphs[i].face || used <= width + kWidthTolerance) continue;

        // With advances of 0.5 and a width of 1.5, `ab cd` overflows at c with 1.79. The break
        // before c gives the line `ab`, 1.0 wide, and the next line starts at c.
        if (lastBreak > begin) return TrimmedLine(begin, lastBreak, lastBreak);
        return {begin, i, i, used - glyphs[i].advance, true};
    }
    return TrimmedLine(begin, glyphs.size(), glyphs.size());
}

// Trimming moves `end` but not `next`, so the dropped spaces do not turn up on the following line.
// Without wrapping they stay and count towards the width.
TextLayout::Line TextLayout::TrimmedLine(std::size_t begin, std::size_t end, std::size_t next) const {
    while (options.wrap && end > begin && !glyphs[end - 1].face) --end;
    Line line{begin, end, next, 0};
    for (std::size_t i = begin; i < end; ++i) line.width += glyphs[i].advance;
    return line;
}

Vec2 TextLayout::SizeOf(std::span<const Line> lines) const {
    // Needed before the subtraction, which would wrap round for no lines.
    if (lines.empty()) return Vec2{0};
    const auto gaps = static_cast<float>(lines.size() - 1);
    // Spacing stretches only the gaps: three lines at 1.2 take 1.25 * (1 + 2 * 1.2) = 4.25 ems.
    return {std::ranges::max(lines, {}, &Line::width).width, kLineHeight * (1 + gaps * options.lineSpacing)};
}

}  // namespace ringlets
