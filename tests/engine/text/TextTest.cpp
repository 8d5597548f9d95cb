/*
 * Checks UTF-8 conversion, case mapping, line layout and glyph coverage. The layout tests mostly
 * go through Lines, which places a string with the default font at size 10 and rebuilds the
 * visible lines from the glyph pens, so expectations read as seen from the left. Widths are given
 * in ems and multiplied by the font size.
 */
#include "engine/text/Arabic.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

TEST(Unicode, DamagedBytesBecomeReplacementsAndTheRestSurvives) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé語🎪")), "aé語🎪");
    // A lead byte without its continuation costs one replacement and spares the character after
    // it: C3 is replaced, z is kept. E8 AA is a three-byte sequence cut short, and its two bytes
    // give one replacement each.
    EXPECT_EQ(DecodeUtf8("\xC3z\xE8\xAA"), U"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "an overlong slash";
}

TEST(Unicode, CaseAndBlanknessReachBeyondAscii) {
    EXPECT_EQ(UpperCase("żółć ÿ λόγος ёж 語"), "ŻÓŁĆ Ÿ ΛΌΓΟΣ ЁЖ 語");
    EXPECT_EQ(LowerCase("ZH-Hant ÉЯ"), "zh-hant éя");
    EXPECT_TRUE(IsBlank(" \u3000\n\u00A0"));
    EXPECT_FALSE(IsBlank(" 語 "));
}

class TextLayoutTest : public GameTest {
protected:
    static constexpr float kSize = 10;

    /// The lines as they are seen from the left, in a box that many ems wide.
    static std::vector<std::string> Lines(std::string_view text, float ems = 100) {
        std::map<float, std::u32string> byDepth;
        for (const auto& glyph :
             TextLayout{Font::Default(), text, {}}.Place(kSize, {0, 0, ems * kSize, 0}, {0, 1})) {
            // The map sorts ascending, so negating y yields the highest line first. Glyphs of one
            // line must have exactly equal pen heights, or the line would split into several keys.
            byDepth[-glyph.pen.y] += glyph.codePoint;
        }
        std::vector<std::string> lines;
        for (const auto& [depth, line] : byDepth) lines.push_back(EncodeUtf8(line));
        return lines;
    }
};

TEST_F(TextLayoutTest, BreaksLinesAsEachScriptExpects) {
    EXPECT_THAT(Lines("one two three", 4.5f), ElementsAre("one two", "three"));
    EXPECT_THAT(Lines("a<br>b\n<color=red>c</color> <d>"), ElementsAre("a", "b", "c <d>"));
    EXPECT_THAT(Lines("mmmm", 2), ElementsAre("mm", "mm"));
    EXPECT_THAT(Lines("あいう。えお", 3.5f), ElementsAre("あい", "う。え", "お"))
        << "a stop never begins a line";
    EXPECT_THAT(Lines("안녕 하세요", 4), ElementsAre("안녕", "하세요"));
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsFromTheRightAroundLatinAndDigits) {
    const std::string text = "باب Ab 12<br>لا";
    const auto seen = ElementsAre("Ab 12 \uFE8F\uFE8E\uFE91", "\uFEFB");
    EXPECT_THAT(Lines(ReverseCodePoints(ShapeArabic(text))), seen);
    EXPECT_THAT(Lines(text), seen);
}

TEST_F(TextLayoutTest, EachParagraphHasItsOwnDirection) {
    const std::string text = "Welcome!<br>لا!\n<color=red>Bye</color> (now).";
    const auto seen = ElementsAre("Welcome!", "!\uFEFB", "Bye (now).");
    EXPECT_THAT(Lines(text), seen);
    EXPECT_THAT(Lines(ReverseCodePoints(ShapeArabic(text))), seen);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    const TextLayout layout{Font::Default(), "Unterbrechung", {}};
    const float size = layout.BestFit(5, 60, {200, 500});
    // A width of 1000 leaves the word unbroken, so 194 to 200 means that it nearly fills the box
    // of 200 on one line.
    EXPECT_NEAR(layout.Measure(size, 1000).x, 197, 3);
}

TEST_F(TextLayoutTest, TellsWhichCharactersNoFaceHas) {
    EXPECT_EQ(Font::Default().MissingGlyphs("ałЖλ語あ한ب 🎪"), "🎪");
}

}  // namespace

}  // namespace ringlets
