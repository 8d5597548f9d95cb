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
bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || IsJoinedForm(c);
}

/// Shapes a stretch of text without tags or line breaks, and orders it from the right.
std::u32string ShapeRun(std::u32string_view run) {
    const std::vector<FriBidiChar> logical(run.begin(), run.end());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string{run};
    }
    std::erase(visual, kLigatureFiller);
    return {visual.rbegin(), visual.rend()};
}

std::size_t SeparatorLength(std::u32string_view text) {
    return text.starts_with(U'\n') ? 1 : RichTagLength(text);
}

}  // namespace

bool ContainsArabic(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsArabic);
}
bool IsShapedArabic(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsJoinedForm);
}

std::string ShapeArabic(std::string_view text) {
    const std::u32string codePoints = DecodeUtf8(text);
    std::u32string fromRight;
    for (std::u32string_view rest = codePoints; !rest.empty();) {
        std::size_t runLength = 0;
        while (runLength < rest.size() && SeparatorLength(rest.substr(runLength)) == 0) ++runLength;
        if (runLength > 0) fromRight += ShapeRun(rest.substr(0, runLength));
        const std::size_t separatorLength = SeparatorLength(rest.substr(runLength));
        fromRight += rest.substr(runLength, separatorLength);
        rest.remove_prefix(runLength + separatorLength);
    }
    std::ranges::reverse(fromRight);
    return EncodeUtf8(fromRight);
}

}  // namespace ringlets
