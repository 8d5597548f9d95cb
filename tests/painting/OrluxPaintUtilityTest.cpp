/*
 * Checks the pixel routines of the colouring page on a tiny drawing written as text. The drawing
 * is 6 by 4, so regions can be followed by eye, and the fixture builds a new one per test because
 * some calls write into it.
 */
#include "painting/canvas/OrluxPaintUtility.h"

#include "support/Pixels.h"

namespace ringlets {
namespace {

constexpr Color32 kInk{0, 0, 0, 255}, kPaper{255, 255, 255, 255};

/// '#' is a line, '+' a half-transparent edge; the first row is the bottom one.
Image Drawing(std::initializer_list<std::string_view> rows) {
    // The first row gives the width, so the rows must be equally long or the pixels after a short
    // one would shift.
    Image image{IVec2(rows.begin()->size(), rows.size())};
    auto pixel = image.pixels.begin();
    for (const std::string_view row : rows) {
        for (const char mark : row) (pixel++)->a = mark == '#' ? 255 : mark == '+' ? 128 : 0;
    }
    return image;
}

// A view of the image's own memory, 4 bytes to a pixel, so the image must outlive it and is
// changed through it.
OrluxPaintUtility::ByteImage BytesOf(Image& image) {
    return {&image.pixels[0].r, image.pixels.size() * 4};
}

class OrluxPaintUtilityTest : public testing::Test {
protected:
    OrluxPaintUtility utility{kInk, kPaper, 10};
    Image art = Drawing({"..#...",  //
                         ".#.#+#",  //
                         ".#.+.#",  //
                         "#####."});
};

TEST_F(OrluxPaintUtilityTest, FillsFourWaysThroughSoftEdgesButNotAcrossCornersOrRowEnds) {
    Image mask{art.Size(), OrluxPaintUtility::kUnassigned}, filled{art.Size()};
    int id = 1;
    std::string regions;
    for (int seed = 0; seed < 24; ++seed) {
        // The identifier grows by what the fill returns, so a seed on a line or in a region
        // already marked uses none up.
        id += utility.FloodFill(seed, art.pixels, mask.pixels, id, art.width, art.height, filled.pixels);
        regions += Concat(OrluxPaintUtility::MaskId(mask.pixels[seed]), seed % 6 == 5 ? " " : "");
    }
    // Region 2 passes the half-transparent pixels at (3, 1 + 1) and (4, 1). Region 3 touches it
    // just at a corner and stays separate. Pixels 5 and 6 are neighbours in memory but lie on
    // different rows, hence 2 and 1.
    EXPECT_EQ(regions, "110222 102020 102220 000003 ");
    EXPECT_EQ(filled.At(0, 0), Color32{});
    EXPECT_EQ(filled.At(2, 1), kPaper);
}

TEST_F(OrluxPaintUtilityTest, KnowsBordersAndLargeIdentifiers) {
    // With a tolerance of 10, channels of 9 still pass for ink and a single 10 does not.
    EXPECT_TRUE(utility.IsBorder({9, 9, 9, 255}));
    EXPECT_FALSE(utility.IsBorder({9, 10, 9, 255}));
    EXPECT_TRUE(utility.IsBorder(kPaper));
    // An identifier fills red first, then green, then blue: 300 is 255 + 45, and 600 is 255 + 255
    // + 90.
    EXPECT_EQ(OrluxPaintUtility::MaskPixel(300), (Color32{255, 45, 0, 255}));
    EXPECT_EQ(OrluxPaintUtility::MaskPixel(600), (Color32{255, 255, 90, 255}));
}

TEST_F(OrluxPaintUtilityTest, StencilsFindTheirRegionAndItsDot) {
    Image mask{art.Size()}, dots{art.Size()};
    dots.At(2, 2) = dots.At(3, 2) = dots.At(4, 2) = {0, 255, 0, 250};
    Color color;
    // The seed (2, 0) is on a line, so there is no region to stencil.
    EXPECT_FALSE(utility.CreateStencilMask(2, 0, 6, 4, 7, BytesOf(mask), BytesOf(art)));
    EXPECT_TRUE(utility.CreateStencilMaskAndSetColor(3, 0, 6, 4, 7, BytesOf(mask), BytesOf(art),
                                                     BytesOf(dots), color));
    EXPECT_EQ(color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(std::ranges::count(mask.pixels, Color32{7, 7, 7, 255}), 8);
    // The stencil call also writes to the drawing it is given, not just to the mask.
    EXPECT_EQ(art.At(2, 1), kPaper);

    mask = Image{art.Size()};
    IVec2 centre{0};
    EXPECT_TRUE(
        OrluxPaintUtility::SampleForColorDots(3, 2, 6, 4, 1, BytesOf(mask), BytesOf(dots), centre, color));
    // The dots lie at x = 2, 3 and 4 on row 2, so their middle is (3, 2).
    EXPECT_EQ(centre, IVec2(3, 2));
}

}  // namespace
}  // namespace ringlets
