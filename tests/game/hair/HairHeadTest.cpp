/*
 * Drives a character's whole head of hair through the tools without any touch input. Enter loads a
 * character into an empty world, restores its base look and enables hair updates; the tests then
 * apply tools through the head or the strand called top, usually one application per frame by way
 * of Repeat. Save and Restore work on the head's JSON tree, which lets tests compare looks or
 * damage a single strand's data.
 */
#include "game/hair/HairHead.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/DataFolders.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/storage/JSONSerializer.h"
#include "game/common/EventGame.h"
#include "game/hair/HairObject.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

constexpr auto kAll = HairListType::ALL;
constexpr auto kHair = HairListType::ALL_WITHOUT_MUSTACHE;
// kEverywhere is a radius wide enough to catch all the hair, while kReach affects only what lies
// near the point.
constexpr float kReach = 1.45f, kEverywhere = 100;

// Answers as a bubble and nothing more, so strands can be given foam without running the tool that
// makes it.
struct Bubble final : IAttachable {
    bool IsBubble() const override { return true; }
};

class HairHeadTest : public GameTest {
protected:
    void SetUp() override { Enter("PERSONAGGIO_CHIRURGO"); }

    void Enter(const std::string& character) {
        // A test may enter several characters in turn, so the previous one is removed from its
        // root before the next arrives; on the first call head is null.
        if (head) Destroy(Ref{&head->Owner().Root()});
        Load("Empty_World");
        head = Instantiate(LoadTemplate(character))->GetComponentInChildren<HairHead>();
        Step(2);
        // The saved look holds the head as its first child, and Restore expects that subtree, the
        // same shape that Save returns.
        Restore(Json::parse(
            JSONSerializer::Instance().ReadJSON(character + "_base.bytes").value())["children"][0]);
        Post(EventGame::evEnableHairUpdate);
        // Index 57 also picks this strand's entry in the children of a saved tree, which the
        // restoring tests rely on.
        top = head->GetAllHairObjects()[57];
    }

    void Restore(const Json& tree) { JSONSerializer::Deserialize(head->Owner(), tree); }
    Json Save() { return JSONSerializer::Serialize(head->Owner()); }

    void Repeat(int frames, const std::function<void()>& move) {
        // The step follows each move, so every application gets a frame of its own to take effect.
        for (int i = 0; i < frames; ++i, Step()) move();
    }

    void Grow(int frames) {
        // Growth has to be started before it is applied and stopped afterwards; the frames in
        // between set how much the hair gains.
        head->StartGrowth(kAll);
        Repeat(frames, [&] { head->ApplyGrowth(kAll, {0, 0}, kEverywhere); });
        head->StopGrowth(kAll);
    }

    Vec2 OnTop(int point) const { return top->LineRenderer()->GetSkeletonWorldPosition(point); }
    // Skeleton points run from 0 at the root to 30 at the tip, and the difference does not depend
    // on where the head is.
    Vec2 TipFromRoot() const { return OnTop(30) - OnTop(0); }
    std::string TopTexture() const {
        return top->GetComponent<MeshRenderer>()->SharedMaterial()->MainTexture()->name;
    }

    Ref<HairHead> head;
    Ref<HairObject> top;  // in the middle of the hairline
};

TEST_F(HairHeadTest, EveryCharacterHasAWholeBaseLook) {
    for (const std::string& name : TheData().List("templates", ".json")) {
        if (!name.starts_with("PERSONAGGIO_")) continue;
        SCOPED_TRACE(name);
        Enter(name);
        // A character with an IsAnimal object has 126 strands and the others have 141. In both,
        // child 125 is HairObject_126, as the names count from one.
        EXPECT_EQ(head->GetAllHairObjects().size(), FindObject("IsAnimal") ? 126u : 141u);
        EXPECT_EQ(head->Owner().Child(125).Name(), "HairObject_126");
        EXPECT_GT(head->GetAverageHairLength(), 1);
        EXPECT_NE(head->GetDominantColor(), "NOT_SET");
        EXPECT_TRUE(JSONSerializer::Instance().ReadJSON(head->PresetFor("HairStyle_Mohawk") + ".bytes"));
    }
}

TEST_F(HairHeadTest, CombedHairStaysWhereItWasPutAndRidesWithTheHead) {
    Repeat(10, [&] { head->ApplyComb(kHair, OnTop(30), kReach, {0.25f, 0}, 50, false); });
    // With updates switched off, the combed shape has to hold by itself, even when the root is
    // moved 6 units below.
    Post(EventGame::evDisableHairUpdate);
    Wait(0.3);
    const Vec2 combed = TipFromRoot();
    EXPECT_GT(combed.x, 1.5f);

    head->Owner().Root().SetPosition2D({6, 0});
    Wait(4);
    EXPECT_NEAR(OnTop(0).x, 6, 0.6);
    // The tip is measured from the root, so this checks that the shape survived the ride and not
    // merely that the strand arrived.
    EXPECT_LT(glm::distance(TipFromRoot(), combed), 0.02f);
}

TEST_F(HairHeadTest, NothingTearsAStrand) {
    Grow(150);
    Post(EventGame::evDragLow);
    const auto wild = [](float size) { return Vec2{RandomRange(-size, size), RandomRange(-size, size)}; };
    Repeat(240, [&] {
        head->ApplyComb(kAll, wild(9), 4, wild(30), 50, false);
        head->ApplyWet(kAll, {0, 20}, kEverywhere);
        if (RandomValue() < 0.5f) head->ApplyDry(kAll, wild(6));
        // Checked on every frame of the rough treatment: a strand keeps its length of about 9, and
        // its first point stays within a thousandth of its owner's position.
        for (const auto& strand : head->GetHair()) {
            ASSERT_NEAR(strand->GetLength(), 9, 1.6);
            ASSERT_LT(
                Distance2D(strand->LineRenderer()->GetSkeletonWorldPosition(0), strand->Owner().Position2D()),
                1e-3f);
        }
    });
}

TEST_F(HairHeadTest, CutHairGrowsOnFromItsNewLength) {
    Grow(200);
    EXPECT_NEAR(top->GetLength(), 9, 0.2);
    EXPECT_NEAR(head->GetMustache()[0]->GetLength(), 3.6, 0.2);
    EXPECT_THAT(TopTexture(), testing::HasSubstr("long"));

    ASSERT_TRUE(top->CutHair(OnTop(10), kReach, nullptr));
    // The cut falls at point 10 of 30 on a strand about 9 long, which leaves roughly 9 * 10 / 30 =
    // 3.
    EXPECT_NEAR(top->GetLength(), 3.1, 0.3);
    EXPECT_THAT(TopTexture(), testing::HasSubstr("short"));
    EXPECT_FALSE(top->CutHair(OnTop(30) + 0.01f, kReach, nullptr)) << "the stroke's lock";
    // A single frame must add only a little to the cut length; a jump back towards 9 would mean
    // that the old length was remembered.
    Grow(1);
    EXPECT_NEAR(top->GetLength(), 3.2, 0.3);
}

TEST_F(HairHeadTest, TheRazorLeavesStubbleTheBladeClearsItAndHairGrowsBack) {
    head->ApplyRazor(kAll, {0, 0}, kEverywhere, nullptr);
    EXPECT_TRUE(top->GetRazorTexture()->Enabled());
    // Shaved hair counts neither for the dominant colour nor as a moustache.
    EXPECT_EQ(head->GetDominantColor(), "NOT_SET");
    EXPECT_FALSE(head->IsThereAlmostOneMustache());
    head->ApplyBlade(kAll, OnTop(0), kReach, nullptr, nullptr, false);
    EXPECT_FALSE(top->GetRazorTexture()->Enabled());

    Grow(60);
    EXPECT_NEAR(head->GetAverageHairLength(), 3.45, 0.3);
    EXPECT_GT(TipFromRoot().y, 3) << "away from the face";
}

TEST_F(HairHeadTest, DirtWashesOutOnlyAfterEnoughFoamAndDripsStopWhenDry) {
    const auto shower = [&] { Repeat(45, [&] { head->ApplyWet(kAll, {0, 20}, kEverywhere); }); };
    const auto isAnyEmitting = [&] {
        return std::ranges::any_of(head->Owner().GetComponentsInChildren<ParticleSystem>(),
                                   &ParticleSystem::IsPlaying);
    };
    Post(EventGame::evMakeHairDirty);
    shower();
    // Water alone does not remove the dirt: the grey value is still full after the first shower.
    EXPECT_EQ(top->LineRenderer()->GrayScaleValue(), 1);
    EXPECT_LT(TipFromRoot().y, -1.5f) << "wet hair hangs";
    // Foam on twenty strands is enough for a second, equal shower to clear the grey.
    for (const auto& strand : head->GetHair().first(20)) strand->EvaluateNewAttachable(Bubble{});
    shower();
    EXPECT_EQ(top->LineRenderer()->GrayScaleValue(), 0);

    // Waiting for the first drip makes the final check meaningful, since it would also pass if
    // nothing had ever dripped.
    WaitUntil(isAnyEmitting);
    Repeat(20, [&] { head->ApplyDry(kAll, {0, 0}); });
    for (const auto& strand : head->GetAllHairObjects()) strand->DropsCheck(), strand->DustCheck();
    EXPECT_FALSE(isAnyEmitting());
}

TEST_F(HairHeadTest, TheShowerWetsOnlyHairThatWaterCanRunDown) {
    struct Case {
        Vec2 heading;      // from the root to the tip
        float fingerRise;  // of the shower over the strand's second point
        bool wets;
    };
    const Vec3 root = top->Owner().Position();
    // A strand pointing up with the shower 5 above its second point gets wet, but not with the
    // shower 5 below. A strand pointing down takes water from below, and the level strands stay
    // dry.
    for (const Case& c : {Case{{0, -1}, -5, true}, Case{{0, 1}, 5, true}, Case{{0, 1}, -5, false},
                          Case{{1, 0}, 5, false}, Case{{-1, 0}, -5, false}}) {
        SCOPED_TRACE(testing::Message() << c.heading.x << ", " << c.heading.y << " rise " << c.fingerRise);
        // The strand is shared by all cases, so wetness left by an earlier one must be cleared
        // before the next is judged.
        top->ResetWhenCut();
        const Vec3 step{c.heading, 0};
        top->SetControlPoints({root, root + step, root + 2.0f * step, root + 3.0f * step}, 1);
        // With the heading (0, 1) and a rise of 5, the finger is at root.y + 1 + 5, six units
        // above the root.
        top->HairWet({root.x, root.y + c.heading.y + c.fingerRise}, kReach);
        EXPECT_EQ(top->GetWetIndex() > 0, c.wets);
    }
}

TEST_F(HairHeadTest, RestoredWetHairHangsAgain) {
    Json tree = Save();
    tree["children"][57]["WetIndex"] = 0.9;
    Restore(tree);
    const Vec2 restored = TipFromRoot();
    Wait(1);
    EXPECT_NEAR(top->GetWetIndex(), 0.9, 1e-4);
    EXPECT_LT(TipFromRoot().y, restored.y - 0.05f) << "the weight of the water comes back with it";
}

TEST_F(HairHeadTest, ALookSurvivesSavingAndRearHairKeepsItsShade) {
    const Json base = Save();
    Grow(100);
    Repeat(3, [&] { head->ApplyColor(kAll, Gradient{{{0, Color{0, 1, 0}}}}, "VERDE", {0, 2}, kEverywhere); });
    Repeat(20, [&] { head->ApplyCurl(kAll, {0, 0}, kEverywhere); });
    // From a dry start, 28 frames bring the wet index to the 0.7 expected below, which works out
    // at 0.025 a frame.
    Repeat(28, [&] { head->ApplyWet(kAll, {0, 20}, kEverywhere); });
    Post(EventGame::evActivateGlitter);
    const Json styled = Save();
    const float length = top->GetLength();

    // Going back to the base look first shows that the styled values come from the saved tree and
    // are not left over on the strands.
    Restore(base);
    EXPECT_EQ(head->GetDominantColor(), "ARANCIONE");
    // A restored colour must not wipe out the darker tint of the hair at the back.
    EXPECT_LT(head->GetLowerHair()[0]->GetComponent<MeshRenderer>()->SharedMaterial()->Tint().g, 1);
    Restore(styled);
    EXPECT_EQ(head->GetDominantColor(), "VERDE");
    EXPECT_NEAR(top->GetWetIndex(), 0.7, 1e-4);
    EXPECT_NEAR(top->GetLength(), length, 0.1);
    EXPECT_THAT(TopTexture(), testing::EndsWith("long-33"));
    EXPECT_EQ(Save()["children"][57]["IsGlitter"], true);
}

TEST_F(HairHeadTest, ADamagedStrandStaysUsable) {
    // The damage covers zero, negative, huge and tiny numbers, indices out of range and values of
    // the wrong type, such as a number where the list of control points belongs.
    for (const char* damage :
         {R"({"JointDistance": 0, "CurlIndex": 99, "HairTex": 3, "WetIndex": 8})",
          R"({"JointDistance": 1e30, "CurlIndex": -4, "ControlPoints": [{"x": 1e300}]})",
          R"({"JointDistance": 1e-30, "ControlPoints": 7, "SkeletonColors": [], "GreyValue": -9})"}) {
        SCOPED_TRACE(damage);
        Json tree = Save();
        // Only the named keys are replaced. The tree is saved anew each time, so each round starts
        // from what the last one left behind.
        tree["children"][57].update(Json::parse(damage));
        Restore(tree);
        Grow(2);
        EXPECT_LE(top->GetLength(), 13);
        EXPECT_LE(top->GetWetIndex(), 1);
        // The strand must still accept a tool and, in the next line, grow again.
        EXPECT_TRUE(top->HairShaved(OnTop(0), kReach, nullptr));
        Grow(2);
    }
}

}  // namespace

}  // namespace ringlets
