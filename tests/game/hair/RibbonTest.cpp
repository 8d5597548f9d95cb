/*
 * Tests the drawing side of a strand from the bottom up: the curve through its points, the bins
 * that spread values along it, and the ribbon mesh with its waves, colours and cut pieces. The
 * last two tests cover stepping through a list of textures, first by repeated calls and then by a
 * touch. The curve and the bins are plain objects; the rest needs a running game.
 */
#include "engine/render/Camera.h"
#include "game/hair/BezierPath.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/TextureSwapper.h"
#include "game/tools/shape/HairTextureChanger.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

TEST(BezierPathTest, PassesThroughItsPointsAndSamplesOnlyWhatFits) {
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {8, 4, 0}};
    BezierPath strand{31};
    strand.Interpolate(points, 0.5f);
    // Three curves share 31 samples, ten steps to a curve, so every tenth sample falls on a given
    // point.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strand.GetDrawingPoints0()[i * 10], points[i]);
    // Entry 4 is the handle after the second point: from x = 4 it reaches half of the 4 units to
    // the next point, 4 + 0.5 * 4 = 6.
    EXPECT_EQ(strand.GetControlPoints()[4], Vec3(6, 0, 0));

    BezierPath moustache{15};
    moustache.SetSegmentPerCurve(30);
    moustache.SetControlPoints(points);
    // The curve is cut into 30 segments but only 15 samples fit, so the last one has index 14 and
    // stops at 14/30, short of the curve's end.
    EXPECT_EQ(moustache.GetDrawingPoints0().back(), moustache.CalculateBezierPoint(0, 14 / 30.0f));
}

TEST(NormalizedStructureTest, HasNoBinAtTheVeryEnd) {
    NormalizedStructure<int> bins{31, 1};
    EXPECT_EQ(bins.GetIndexByPercentage(0), 1);
    EXPECT_EQ(bins.GetIndexByPercentage(0.5f), 16);
    bins.SetValueByPercentage(0.92f, 7);
    // A write at 1 falls past the last bin and is dropped, so bin 30 keeps the 7 stored at 0.92;
    // reading at 0.97 gives 0.
    bins.SetValueByPercentage(1, 9);
    EXPECT_EQ(bins.GetDebugValueByIndex(30), 7);
    EXPECT_EQ(bins.GetValueByPercentage(0.97f), 0);

    NormalizedStructure<int> single{1, 1};
    single.SetValueByPercentage(0.5f, 4);
    EXPECT_EQ(single.GetDebugValueByIndex(0), 4) << "a single bin is its own last";
}

using RibbonTest = GameTest;

TEST_F(RibbonTest, NoWaveTurnsTheTextureInsideOut) {
    const auto ribbon = CreateObject("Ribbon")->AddComponent<CustomLineRenderer>();
    ribbon->SetSkeletonPointsCount(31);
    for (const float wave : {1.0f, 2.5f, 8.4f}) {
        ribbon->SetWavyFactor(wave);
        const auto& uvs = ribbon->GetUVCoords();
        // The coordinates come in pairs, one for each edge of the ribbon, and the edges must never
        // cross.
        for (std::size_t i = 0; i < uvs.size(); i += 2) EXPECT_LT(uvs[i].y, uvs[i + 1].y) << wave;
        // Neighbouring pairs must differ, or a ribbon without any wave would pass the check above.
        EXPECT_NE(uvs[0].y, uvs[2].y) << wave;
    }
}

TEST_F(RibbonTest, BuildsPaintsAndDropsPieces) {
    const auto ribbon = CreateObject("Ribbon")->AddComponent<CustomLineRenderer>();
    ribbon->SetSkeletonPointsCount(31);
    ribbon->SetTriangleIndexes(31);
    ribbon->SetMaxLength(12);
    ribbon->SetActualLength(3);
    ribbon->SetWidth(1.4f, 1.4f);
    // Thirty steps of 0.1 make the ribbon 3 long, in line with the actual length set above.
    for (int i = 0; i < 31; ++i) ribbon->SetPosition(i, {0, 0.1f * static_cast<float>(i), 0});
    Step();
    EXPECT_EQ(ribbon->GetFirstVertex(), Vec3(1, 0, 31));

    ColorStore store{31, kWhite};
    ribbon->SetAreaColor(store, Gradient{{{0, Color{1, 0, 0}}}}, {0, 0}, 2, "ROSSO");
    // Point 9 lies 0.9 from the centre of a radius of 2, so 0.9 / 2 = 0.45 of the white remains in
    // its green.
    EXPECT_NEAR(ribbon->GetSkeletonColor(9).g, 0.45, 1e-4);
    EXPECT_EQ(ribbon->GetSkeletonColorCodes()[9], "ROSSO");
    // Point 11, at 1.1 / 2 = 0.55, is still more white than red and gets no colour code.
    EXPECT_EQ(ribbon->GetSkeletonColorCodes()[11], "");
    ribbon->SetGrayScaleValue(1);
    // The root is pure red, with no blue; full grey turns it into its brightness, about 0.3 in
    // each channel.
    EXPECT_NEAR(ribbon->GetMeshBaseColor(0).b, 0.3, 1e-4);

    for (int cut = 0; cut < 4; ++cut) ribbon->CutMesh(20, 1);
    // Four cuts leave only three pieces beside the ribbon itself.
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 1u + 3);
    // A cut at point 20 takes points 20 to 30, and 11 points with two vertices each make 22.
    EXPECT_EQ(FindObject("0_Ribbon")->GetComponent<MeshRenderer>()->mesh->vertices.size(), 22u);
    Wait(3);
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 1u);
}

TEST_F(RibbonTest, TheSwapperChangesPhaseEveryTwentyCalls) {
    const auto object = CreateObject("Swatch");
    const auto renderer = object->AddComponent<MeshRenderer>();
    const auto swapper = object->AddComponent<TextureSwapper>();
    const std::vector phases{Texture::Load("hair/cap-1"), Texture::Load("hair/cap-2"),
                             Texture::Load("hair/cap-3")};
    Step();
    std::vector<int> changes;
    for (int call = 1; call <= 42; ++call) {
        const auto before = renderer->OwnMaterial()->MainTexture();
        swapper->Swap(phases);
        if (renderer->OwnMaterial()->MainTexture() != before) changes.push_back(call);
    }
    // The steps are not evenly spaced: the first call already sets a texture, and 42 follows
    // directly on 41.
    EXPECT_THAT(changes, testing::ElementsAre(1, 20, 41, 42));
}

TEST_F(RibbonTest, TheTextureChangerStepsOnlyWhatLiesUnderTheFinger) {
    Load("TextureChanger");
    const auto material = [](std::string_view object) {
        return FindObject(object)->GetComponent<MeshRenderer>()->OwnMaterial();
    };
    const auto beside = material("Beside")->MainTexture();
    // Touches are given in screen coordinates, so the world point over the object is projected
    // first.
    const MyTouch finger{.position = Vec2{Camera::Main()->WorldToScreenPoint({2.3f, 0.3f, 0})}};
    FindComponent<HairTextureChanger>()->TouchMoved(finger);
    EXPECT_EQ(material("Under")->MainTexture(), Texture::Load("hair/cap-2"));
    EXPECT_EQ(material("Beside")->MainTexture(), beside);
}

}  // namespace

}  // namespace ringlets
