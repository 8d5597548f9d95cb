#include <numeric>

#include "game/accessories/BubbleObject.h"
#include "game/accessories/DressingFixture.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/tools/wash/HairLiceRemovalTool.h"

namespace ringlets {

namespace {

class WashTest : public DressingFixture {
protected:
    WashTest() { Open(kWashSlot); }

    void Rub(Vec2 middle, int times) {
        constexpr Vec2 kSwing{3, 0};
        driver.Down(0, Pixels(middle - kSwing));
        for (int i = 0; i < times; ++i)
            driver.Move(0, Pixels(i % 2 ? middle - kSwing : middle + kSwing), 0.25);
        driver.Up(0);
    }

    void Shower() {
        Play("down 0 ShowerHead");
        driver.Move(0, Pixels({7.5f, 12}), 0.3);
        driver.Move(0, Pixels({-7.5f, 12}), 3);
        driver.Move(0, Pixels({7.5f, 12}), 3);
        driver.Up(0);
        Wait(1.5);
    }

    template <class Measure>
    float SumOverHair(Measure measure) const {
        const auto hair = head->GetHair();
        return std::accumulate(hair.begin(), hair.end(), 0.0f, [&](float sum, const auto& strand) {
            return sum + static_cast<float>(std::invoke(measure, *strand));
        });
    }

    float Wetness() const { return SumOverHair(&HairObject::GetWetIndex) / kHairStrandCount; }
};

TEST_F(WashTest, FoamThenWaterWashDirtAndAccessoriesOffAndTheShowerGoesHome) {
    const Vec2 home = FindObject("ShowerHead")->Position2D();
    const auto dirt = FindComponent<DirtyFaceElement>();
    dirt->SetAfterCannon();
    const auto nose = Wear("red-nose", {0, 1});
    Shower();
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

TEST_F(WashTest, SoakedHairHangsBesideTheEyes) {
    Shower();
    const Vec2 eyes = FindObject("EyesZoneCenter")->Position2D();
    for (const auto& strand : head->GetUpperHair()) {
        const Vec2 tip = Vec2{strand->GetControlPoints().back()} - eyes;
        EXPECT_TRUE(std::abs(tip.x) > 2.5f || tip.y > 1) << strand->Owner().Name();
    }
}

TEST_F(WashTest, BubblesAreCountedOffOnlyWhereTheyWereCountedAndNeverPassTwoHundred) {
    Rub(kCrownOfHair, 2);
    for (const auto& strand : head->GetHair()) Post(EventGame::evRemoveAttachables, strand);
    Wait(1);
    EXPECT_EQ(SumOverHair(&HairObject::GetNumBubbles), 0);

    FindComponent<DirtyFaceElement>()->SetAfterCannon();
    Rub({0, 2}, 2);
    Rub({0, -4.6f}, 4);
    for (const auto& bubble : FindComponents<BubbleObject>()) {
        if (bubble->Owner().Position().y < -3) bubble->DestroyMe();
    }
    const auto face = FindComponent<FaceBehaviour>();
    face->CheckForReset();
    EXPECT_TRUE(face->GetCleanFlag());

    Rub({0, 2}, 14);
    Wait(1);
    EXPECT_EQ(FindComponents<BubbleObject>().size(), 200);
}

TEST_F(WashTest, TowelAndDryerDryTheHairAndKnockThingsOff) {
    for (const char* tool : {"Towel", "Dryer"}) {
        SCOPED_TRACE(tool);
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
    Drag({0, 7}, {1, 7}, 0.1);
    Drag({-6, 14}, {0, 14}, 3);
    EXPECT_EQ(lice->LiceIndex, 5);
    Rub({0, 7}, 8);
    EXPECT_EQ(lice->LiceIndex, 4);
}

}  // namespace

}  // namespace ringlets
