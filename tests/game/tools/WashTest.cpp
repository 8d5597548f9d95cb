/*
 * Washes, soaks and dries hair in the wash slot and checks foam, dirt, accessories and lice. The
 * fixture's constructor opens the slot, so the tests start with the head loaded. Rubbing and
 * showering are driven finger moves, and their effect is read by summing a measure over the
 * strands or by counting bubble objects. One test goes past these numbers and compares the light
 * of captured screens.
 */
#include <numeric>

#include "engine/render/RenderWorld.h"
#include "game/accessories/BubbleObject.h"
#include "game/accessories/DressingFixture.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/tools/wash/HairLiceRemovalTool.h"

namespace ringlets {

namespace {

class WashTest : public DressingFixture {
protected:
    WashTest() { Open(kWashSlot); }

    // Starts 3 units left of the middle and crosses to the other side on even steps, back on odd
    // ones. Two times therefore means left, right, left: two strokes of 6 units, a quarter of a
    // second each.
    void Rub(Vec2 middle, int times) {
        constexpr Vec2 kSwing{3, 0};
        driver.Down(0, Pixels(middle - kSwing));
        for (int i = 0; i < times; ++i)
            driver.Move(0, Pixels(i % 2 ? middle - kSwing : middle + kSwing), 0.25);
        driver.Up(0);
    }

    // Keeps one finger on the shower head while it crosses above the hair and comes back, 3
    // seconds each way. The wait after the lift lets the last water fall and the head travel home.
    void Shower() {
        Play("down 0 ShowerHead");
        driver.Move(0, Pixels({7.5f, 12}), 0.3);
        driver.Move(0, Pixels({-7.5f, 12}), 3);
        driver.Move(0, Pixels({7.5f, 12}), 3);
        driver.Up(0);
        Wait(1.5);
    }

    // std::invoke accepts a pointer to a member function as well as a lambda, and the cast lets
    // whole counts and fractions share one sum.
    template <class Measure>
    float SumOverHair(Measure measure) const {
        const auto hair = head->GetHair();
        return std::accumulate(hair.begin(), hair.end(), 0.0f, [&](float sum, const auto& strand) {
            return sum + static_cast<float>(std::invoke(measure, *strand));
        });
    }

    // The mean per strand, which holds as long as GetHair returns kHairStrandCount strands.
    float Wetness() const { return SumOverHair(&HairObject::GetWetIndex) / kHairStrandCount; }
};

/// What a picture shows of light: its pixels' luminance, summed.
double Brightness(const Image& picture) {
    // The weights add up to 1, so a white pixel counts 255 and a pure red one 76.5. The sum is
    // kept in double because a screen has very many pixels.
    return std::accumulate(picture.pixels.begin(), picture.pixels.end(), 0.0, [](double sum, Color32 pixel) {
        return sum + 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
    });
}

TEST_F(WashTest, FoamThenWaterWashDirtAndAccessoriesOffAndTheShowerGoesHome) {
    const Vec2 home = FindObject("ShowerHead")->Position2D();
    const auto dirt = FindComponent<DirtyFaceElement>();
    dirt->SetAfterCannon();
    const auto nose = Wear("red-nose", {0, 1});
    // A first shower without foam: it must wet the hair and knock the nose off, yet leave the
    // dirt, which shows that the foam is needed later.
    Shower();
    // The reference turns false once the object it points to has been destroyed.
    EXPECT_FALSE(nose);
    EXPECT_EQ(dirt->sRender->color.a, 1) << "water alone is not enough";
    EXPECT_GT(Wetness(), 0.7f);

    Rub(kForehead, 2);
    Rub({0, 7.3f}, 2);
    EXPECT_GT(SumOverHair(&HairObject::GetNumBubbles), 0);
    Shower();
    EXPECT_LE(dirt->sRender->color.a, 0);
    EXPECT_TRUE(FindComponents<BubbleObject>().empty());
    EXPECT_EQ(SumOverHair(&HairObject::GetNumBubbles), 0);
    EXPECT_LT(Distance2D(FindObject("ShowerHead")->Position2D(), home), 0.1f);
}

TEST_F(WashTest, SoakedHairShowsAtTwoFifthsOfItsDryLight) {
    // Only the hair is drawn, over black, so that all the light on the screen is the hair's.
    const auto hair = head->GetAllHairObjects();
    // Climbs through the parents, so a renderer on a child of a strand also counts as hair.
    const auto isHair = [&](const SceneObject& object) {
        for (const SceneObject* part = &object; part; part = part->Parent().Get()) {
            if (std::ranges::any_of(hair, [&](const auto& strand) { return &strand->Owner() == part; }))
                return true;
        }
        return false;
    };
    for (const auto& renderer : FindComponents<Renderer>()) {
        if (!isHair(renderer->Owner())) renderer->SetEnabled(false);
    }
    Camera::Main()->backgroundColor = kBlack;

    // The clown's orange moustache, saturated darks, the deck's black, and light colours.
    for (const char* hex :
         {"#e06a2c", "#a81f2d", "#23874a", "#2b3a9a", "#5e3420", "#2c1c33", "#e8a820", "#ffffff"}) {
        const Color color = Color::FromHex(hex).value();
        // Colours every strand the same before the dry picture, so the two pictures of a round
        // differ in wetness alone.
        for (const auto& strand : hair) strand->LineRenderer()->SetColor(color, color, "", strand->GetNorm());
        const double dry = Brightness(TheRenderWorld().CaptureScreen());
        for (const auto& strand : hair) strand->DirectWet(1);
        const double soaked = Brightness(TheRenderWorld().CaptureScreen());
        // Brings the strands back to dry, otherwise the next colour's dry picture would be taken
        // of soaked hair.
        for (const auto& strand : hair) strand->ResetWhenCut();
        // Stops before the division if nothing was drawn.
        ASSERT_GT(dry, 0) << hex;
        EXPECT_NEAR(soaked / dry, 0.4, 0.05) << hex;
    }
}

TEST_F(WashTest, SoakedHairHangsBesideTheEyes) {
    Shower();
    const Vec2 eyes = FindObject("EyesZoneCenter")->Position2D();
    for (const auto& strand : head->GetUpperHair()) {
        // The last control point is the strand's tip. It may hang low when it is more than 2.5
        // units to the side: an offset of (3, -4) passes, (1, 0) fails.
        const Vec2 tip = Vec2{strand->GetControlPoints().back()} - eyes;
        EXPECT_TRUE(std::abs(tip.x) > 2.5f || tip.y > 1) << strand->Owner().Name();
    }
}

TEST_F(WashTest, BubblesAreCountedOffOnlyWhereTheyWereCountedAndNeverPassTwoHundred) {
    Rub(kCrownOfHair, 2);
    // Each strand drops its bubbles at once. The sum must come back to exactly 0, so a bubble
    // taken off twice or not at all would show.
    for (const auto& strand : head->GetHair()) Post(EventGame::evRemoveAttachables, strand);
    Wait(1);
    EXPECT_EQ(SumOverHair(&HairObject::GetNumBubbles), 0);

    FindComponent<DirtyFaceElement>()->SetAfterCannon();
    Rub({0, 2}, 2);
    Rub({0, -4.6f}, 4);
    for (const auto& bubble : FindComponents<BubbleObject>()) {
        // Removes just the bubbles rubbed on below the face. Taking them off the face's count,
        // where they were never added, would leave too few for the clean flag.
        if (bubble->Owner().Position().y < -3) bubble->DestroyMe();
    }
    const auto face = FindComponent<FaceBehaviour>();
    face->CheckForReset();
    EXPECT_TRUE(face->GetCleanFlag());

    // Far more strokes than the limit needs, so the exact 200 below is the cap and not a chance
    // count.
    Rub({0, 2}, 14);
    Wait(1);
    EXPECT_EQ(FindComponents<BubbleObject>().size(), 200);
}

TEST_F(WashTest, TowelAndDryerDryTheHairAndKnockThingsOff) {
    for (const char* tool : {"Towel", "Dryer"}) {
        SCOPED_TRACE(tool);
        // Repeated inside the loop, because the towel has already dried the hair when the dryer's
        // turn comes.
        Shower();
        const auto star = Wear("star-sticker", kForehead);
        Play(Concat("tap Wash/", tool, "\nwait 0.3"));
        Drag({-6, 5}, {6, 5}, 4);
        Wait(2);
        EXPECT_EQ(Wetness(), 0);
        EXPECT_FALSE(star);
    }
}

TEST_F(WashTest, OnlyALongStrokeThroughHairClearsLice) {
    Play("tap LiceComb\nwait 0.3");
    const auto lice = FindComponent<LiceHandler>();
    // Two strokes that must not count: a short one of 1 unit through the hair, then a long one at
    // height 14, above it. The eight swings afterwards remove exactly one louse step, from 5 to 4.
    Drag({0, 7}, {1, 7}, 0.1);
    Drag({-6, 14}, {0, 14}, 3);
    EXPECT_EQ(lice->LiceIndex, 5);
    Rub({0, 7}, 8);
    EXPECT_EQ(lice->LiceIndex, 4);
}

}  // namespace

}  // namespace ringlets
