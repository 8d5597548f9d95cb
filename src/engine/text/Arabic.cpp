/*
 * Turns UTF-8 text into joined Arabic letter forms in visual order. A paragraph with Arabic is cut
 * at its tags and line breaks, FriBidi shapes the runs between them, and the pieces are collected
 * as read from the right; other paragraphs are copied. One reversal of the whole at the end gives
 * the order from the left, so reversing the result once more brings back the lines in order and
 * the tags intact.
 */
#include "engine/text/Arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

/// What is left in place of the second letter of a ligature.
constexpr FriBidiChar kLigatureFiller = 0xFEFF;

bool IsJoinedForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFC3F) || (c >= 0xFE70 && c <= 0xFEFC);
}

/// Shapes a stretch of text without tags or line breaks, and orders it from the right.
std::u32string ShapeRun(std::u32string_view run) {
    const std::vector<FriBidiChar> logical(run.begin(), run.end());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    // Zero means that FriBidi failed; the run then keeps its plain letters in logical order.
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string{run};
    }
    std::erase(visual, kLigatureFiller);
    // The visual order starts at the left, so reading it backwards gives the run from the right: a
    // Latin `abc` inside it becomes `cba` until the result is drawn from the right.
    return {visual.rbegin(), visual.rend()};
}

std::size_t SeparatorLength(std::u32string_view text) {
    return text.starts_with(U'\n') ? 1 : RichTagLength(text);
}

std::u32string ShapeParagraph(std::u32string_view paragraph) {
    std::u32string fromRight;
    for (std::u32string_view rest = paragraph; !rest.empty();) {
        std::size_t runLength = 0;
        while (runLength < rest.size() && SeparatorLength(rest.substr(runLength)) == 0) ++runLength;
        if (runLength > 0) fromRight += ShapeRun(rest.substr(0, runLength));
        // This is 0 when the run reaches the end of the text. Otherwise the scan stopped at a
        // separator, so the loop moves on even when the run is empty.
        const std::size_t separatorLength = SeparatorLength(rest.substr(runLength));
        fromRight += rest.substr(runLength, separatorLength);
        rest.remove_prefix(runLength + separatorLength);
    }
    return fromRight;
}

/// The length of the first paragraph, with the line break that ends it.
std::size_t ParagraphLength(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In `ab<br>cd` the tag at 2 gives 2 + 4 = 6. A colour tag parses to no characters, so the
        // scan goes past it.
        const std::u32string_view separator = text.substr(i, SeparatorLength(text.substr(i)));
        const bool breaksLine = !ParseRichText(separator).empty();  // other tags show nothing
        if (breaksLine) return i + separator.size();
    }
    return text.size();
}

}  // namespace

bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || IsJoinedForm(c);
}
bool ContainsArabic(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsArabic);
}
bool IsShapedArabic(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsJoinedForm);
}

std::string ShapeArabic(std::string_view text) {
    const std::u32string codePoints = DecodeUtf8(text);
    std::u32string drawn;
    for (std::u32string_view rest = codePoints; !rest.empty();) {
        const std::u32string_view paragraph = rest.substr(0, ParagraphLength(rest));
        drawn +=
            std::ranges::any_of(paragraph, IsArabic) ? ShapeParagraph(paragraph) : std::u32string{paragraph};
        rest.remove_prefix(paragraph.size());
    }
    std::ranges::reverse(drawn);
    return EncodeUtf8(drawn);
}

}  // namespace ringlets
