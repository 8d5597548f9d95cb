/*
 * Paints on the colouring page through its buttons and touches, then compares pixels of the
 * canvas. Opening the scene stores the painter and a picture of the untouched canvas, and later
 * counts are differences from that picture, split by the region mask. Places are fractions of the
 * screen, so the same ones serve when the canvas has another size. The last two tests leave the
 * page aside and check brushes, materials and the lookup of components directly.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "painting/bars/PaintBarHandlers.h"
#include "painting/bars/Swatches.h"
#include "painting/canvas/PainterBrush.h"
#include "painting/canvas/PainterDrawMeshes.h"
#include "painting/canvas/PainterMask.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

namespace ringlets {
namespace {

const Color kRed = *Color::FromHex("#e5483f");
const Color kOrange = *Color::FromHex("#ff8a3c");

// Places of the colouring page, in fractions of the screen.
constexpr Vec2 kBelly{0.42f, 0.405f}, kLeftSky{0.08f, 0.47f}, kRightSky{0.72f, 0.42f}, kPaper{0.4f, 0.19f};

class PaintingTest : public GameTest {
protected:
    void Open() {
        Load("Painting_Scene");
        Wait(1);
        painter = FindComponent<OrluxPainter>();
        // Must be taken before the first touch, as the painted counts are measured against it.
        empty = Canvas();
    }

    // Reads the whole texture at each call, so tests that look at many places keep one copy.
    Image Canvas() const { return painter->ObjectRenderTexture->Pixels(); }
    // Scales the fraction to the image and drops the remainder: 0.42 of a width of 720 is 302.4,
    // so column 302. A place has to stay below 1 on both axes.
    static Color32 At(const Image& image, Vec2 place) {
        const IVec2 pixel = place * Vec2{image.Size()};
        return image.At(pixel.x, pixel.y);
    }
    Color32 At(Vec2 place) const { return At(Canvas(), place); }

    static std::string Text(Vec2 place) { return Concat(place.x, ",", place.y); }
    void Tap(Vec2 place) { Play("tap " + Text(place)); }
    void Drag(Vec2 from, Vec2 to) { Play(Concat("drag ", Text(from), " ", Text(to), " 0.1")); }

    /// How many pixels differ from the empty canvas, in the region of `place` and outside it.
    std::pair<int, int> Painted(Vec2 place) const {
        // Canvas and mask are walked with one index, so they must have the same size.
        const Image canvas = Canvas(), mask = painter->Get<PainterMask>()->FullScreenMaskTexture->Pixels();
        int inside = 0, outside = 0;
        for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
            // Pixels belong to the region of the place when their mask colour is the same as
            // there. Unchanged pixels are skipped.
            if (canvas.pixels[i] != empty.pixels[i]) ++(mask.pixels[i] == At(mask, place) ? inside : outside);
        }
        return {inside, outside};
    }

    Ref<OrluxPainter> painter;
    Image empty;
};

TEST_F(PaintingTest, StrokesAreSolidAndCrossLinesOnlyWithoutTheMagicBorder) {
    Open();
    Drag(kBelly, {0.8f, kBelly.y});
    EXPECT_THAT(At(kBelly), IsColor(kRed));
    // The stroke runs on to 0.8, past the lines around the belly, so a count of 0 outside shows
    // that the border held it.
    EXPECT_EQ(Painted(kBelly).second, 0);

    Play("tap \"Magic border\"");
    Drag(kBelly, {0.8f, kBelly.y});
    const Image canvas = Canvas();
    // Samples at every 0.002 of the width, so a gap between dabs or at a crossed line is found.
    for (float x = kBelly.x; x < 0.79f; x += 0.002f)
        ASSERT_THAT(At(canvas, {x, kBelly.y}), IsColor(kRed)) << x;

    Play("tap Eraser");
    Tap(kRightSky);
    // Looks 0.015 below the tapped point, where the earlier stroke ran, so the eraser's width has
    // to reach it.
    EXPECT_THAT(At({kRightSky.x, kBelly.y}), IsColor(kWhite));
}

TEST_F(PaintingTest, BucketsFillExactlyTheTouchedRegionAndNeverTheOutside) {
    Open();
    Play("tap \"Magic border\"\ntap Bucket");
    Tap(kPaper);
    EXPECT_EQ(Canvas(), empty);
    Tap(kLeftSky);
    const Image filled = Canvas();
    // Left and right sky belong to one region, so a tap on the left must fill the right as well,
    // and nothing outside it even with the magic border switched off.
    EXPECT_THAT(At(kRightSky), IsColor(kRed));
    EXPECT_EQ(Painted(kLeftSky).second, 0);

    Play("tap \"Start again\"\ntap MagicBucket");
    Tap(kPaper);
    Tap(kLeftSky);
    // The magic bucket spreads over several frames. After 8 the touched side is red while the far
    // side is still white.
    Step(8);
    EXPECT_THAT(At(kLeftSky), IsColor(kRed));
    EXPECT_THAT(At(kRightSky), IsColor(kWhite));
    Step(60);
    // Once it has finished, the slow fill must match the plain bucket's result pixel for pixel.
    EXPECT_TRUE(Canvas() == filled);
}

TEST_F(PaintingTest, WetPaintRunsDownInsideItsRegionAndThenStops) {
    Open();
    Play("tap WetPaint");
    Drag({0.38f, 0.42f}, {0.46f, 0.42f});
    // Counted before the paint has had time to run, so the growth afterwards comes from the drips.
    const int stroked = Painted(kBelly).first;
    Wait(2.5);
    const Image dried = Canvas();
    EXPECT_GT(Painted(kBelly).first, stroked + 200);
    EXPECT_EQ(Painted(kBelly).second, 0);
    Wait(0.2);
    // Two pictures taken 0.2 seconds apart must be equal, which shows that the paint has come to
    // rest.
    EXPECT_TRUE(Canvas() == dried);
}

TEST_F(PaintingTest, StartingAgainAlsoEndsFillsAndDrips) {
    Open();
    Play("tap WetPaint");
    Drag({0.1f, 0.74f}, {0.18f, 0.7f});
    Play("tap MagicBucket");
    Tap(kBelly);
    // The wait gives a drip or a fill that survived the reset the time to paint again and be seen.
    Play("tap \"Start again\"\nwait 0.3");
    EXPECT_TRUE(Canvas() == empty);
}

TEST_F(PaintingTest, EachBrushLaysDownItsOwnColours) {
    Open();
    Play("tap Rainbow");
    Drag(kBelly, kBelly + 0.01f);
    EXPECT_THAT(At(kBelly), IsColor(*Color::FromHex("#e6defa")));

    Play("tap Glitter");
    Drag(kRightSky, kRightSky + 0.01f);
    const Image canvas = Canvas();
    std::set<int> greens;
    // Divides green by 32 to sort it into 8 coarse bands, so 72 falls in band 2 and 100 in band 3.
    // More than two bands along the dab mean real glitter, not slight shading.
    for (float x = 0; x < 0.03f; x += 0.001f) greens.insert(At(canvas, kRightSky + Vec2{x, 0}).g / 32);
    EXPECT_GT(greens.size(), 2u);

    // The star stands on two legs, and a drag stamps it only once.
    Play("tap \"Start again\"\ntap \"Magic border\"\ntap Stamp");
    Drag(kRightSky, kLeftSky);
    EXPECT_THAT(At(kRightSky + Vec2{-0.006f, 0.023f}), IsColor(kRed));
    // This point is 0.025 below the middle, in the gap between the star's legs, so a plain round
    // dab would fail here.
    EXPECT_THAT(At(kRightSky - Vec2{-0.006f, 0.025f}), IsColor(kWhite));
    EXPECT_THAT(At(kLeftSky), IsColor(kWhite));
}

TEST_F(PaintingTest, HsvBlendingMixesHuesAndTheOriginalMaskFindsTheSameRegion) {
    Open();
    Tap(kBelly);
    painter->SetBlend(OrluxPainter::BlendMode::HSV_BLEND);
    painter->UseOriginalMask = true;
    Play("tap Bucket");
    // Set after the bucket is chosen, so the colour goes to the material that the next tap uses.
    painter->CurrentPaintMaterial().SetBrushColor({0, 1, 0});
    Tap(kBelly);
    // Green over the red dab must give a yellow between the two hues. The next check looks below
    // the dab, on bare canvas, where the green has to stay pure.
    EXPECT_THAT(At(kBelly), IsColor({0.92f, 0.95f, 0.13f}, 16));
    EXPECT_THAT(At(kBelly - Vec2{0, 0.03f}), IsColor({0, 1, 0}));
    const auto [inside, outside] = Painted(kBelly);
    // Allows a few pixels outside: with 9000 inside, fewer than 300.
    EXPECT_LT(outside, inside / 30);
}

TEST_F(PaintingTest, AStrokeEndsWhenMoreFingersLandAtOnce) {
    Open();
    TheInput().FingerDown(0, kLeftSky * Vec2{TheScreen().Size()});
    Step(2);
    ASSERT_THAT(At(kLeftSky), IsColor(kRed));
    // Both extra fingers land before the next step, so the painter goes from one touch to three in
    // a single frame.
    TheInput().FingerDown(1, {300, 600});
    TheInput().FingerDown(2, {320, 600});
    Step();
    for (const int finger : {0, 1, 2}) TheInput().FingerUp(finger);
    Step(2);
    // A new stroke must paint as usual, so the interrupted one may leave nothing behind that
    // blocks it.
    Drag(kBelly, kBelly + 0.01f);
    EXPECT_THAT(At(kBelly), IsColor(kRed));
}

TEST_F(PaintingTest, TheBarsSlideSelectAndScrollAndTheSliderSetsTheSize) {
    Open();
    // Looks at the right edge alone, for a screen 720 pixels wide.
    const auto isOnScreen = [](std::string_view name) { return FindObject(name)->Position().x < 720; };
    const auto swatches = FindObject("Swatches")->GetComponentsInChildren<ButtonPaintPaletteColor>();
    driver.Tap(swatches[1]->Owner().Position2D());
    EXPECT_TRUE(swatches[1]->IsSelected() && !swatches[0]->IsSelected());
    Tap(kLeftSky);
    EXPECT_THAT(At(kLeftSky), IsColor(kOrange));

    const int nominal = Painted(kLeftSky).first;
    Play("tap \"Start again\"\ntap Size\ndrag Knob 0.99,0.92 0.1");
    Tap(kRightSky);
    // The far end of the slider makes the dab 2.5 times as wide, so its area grows 6.25 times.
    // With 1000 pixels at first, between 5250 and 7250 pass.
    EXPECT_NEAR(Painted(kRightSky).first, nominal * 2.5 * 2.5, nominal);

    EXPECT_FALSE(isOnScreen("Chalk"));
    Play("tap Crayon\nwait 0.5\ntap Hearts");
    EXPECT_EQ(painter->CurrentPaintMaterial().BrushTexture()->name, "hearts");
    EXPECT_EQ(painter->Get<PainterBrush>()->BrushScaleRatio, 0.5f);
    // The chosen tool stands out above its neighbours by more than 20 pixels.
    EXPECT_GT(FindObject("Crayon")->Child(1).Position().y, FindObject("Pen")->Child(1).Position().y + 20);
    Play("tap Pen\nwait 0.5");
    EXPECT_FALSE(isOnScreen("Chalk"));

    const float top = swatches[0]->Owner().Position().y;
    Play("tap \"Colours down\"");
    EXPECT_GT(swatches[0]->Owner().Position().y, top + 100);
}

TEST_F(PaintingTest, TouchesFindTheirRegionWhenTheCanvasIsSmallerThanTheScreen) {
    // Has to come before the scene is opened, so that the canvas is created for this screen.
    TheScreen().SetSize({1536, 2048});
    Open();
    // The canvas has 960 columns for 1536 on the screen, a ratio of 0.625. The touch at 0.44 is
    // near screen column 676 and must be looked up near 422 in the mask.
    EXPECT_NEAR(Canvas().width, 960, 1);
    Play("tap Bucket");
    Tap({0.44f, kBelly.y});
    const auto [inside, outside] = Painted({0.44f, kBelly.y});
    EXPECT_NEAR(inside, 10000, 2000);
    EXPECT_EQ(outside, 0);
}

TEST_F(PaintingTest, BrushesAndMaterialsAnswerForThemselves) {
    OrluxBrush brush;
    // The values fit two straight halves that meet at 0.02: up from 0.01 below the middle, then
    // twice as steep above it. A ratio that is not a number gives the middle value.
    for (const auto& [ratio, scale] :
         {std::pair{0.0f, 0.01f}, {0.25f, 0.015f}, {0.75f, 0.03f}, {NAN, 0.02f}}) {
        EXPECT_FLOAT_EQ(brush.Clone()->GetScale(ratio), scale);
    }
    PaintMaterial material{nullptr};
    material.EnableKeyword("NORMAL");
    // Copying a material onto itself must not lose its keywords, which the last check reads back.
    material.CopyFrom(material);
    // A texture that is not set is written as an empty name, so printing a bare material works.
    EXPECT_THAT(material.ToString(), testing::HasSubstr("GlitterTex: \n"));
    EXPECT_THAT(material.ToString(), testing::EndsWith("Keywords: NORMAL"));
}

TEST_F(PaintingTest, AnEntityRefusesTwoComponentsOfOneType) {
    const auto root = CreateObject("Painter");
    root->AddChild("First").AddComponent<PainterMask>();
    SceneObject& second = root->AddChild("Second");
    second.AddComponent<PainterMask>();
    // Announces the message before the lookup that causes it, since the error is expected here.
    AllowError("more than one PainterMask");
    const auto entity = root->AddComponent<OrluxPainter>();
    EXPECT_THROW(entity->Get<PainterMask>(), Error);
    // An inactive object no longer counts, so one mask remains and the same call now succeeds.
    second.SetActive(false);
    EXPECT_EQ(entity->Get<PainterMask>()->Owner().Name(), "First");
    EXPECT_FALSE(entity->Get<EntityComponent>());
}

}  // namespace
}  // namespace ringlets
