/*
 * Checks what depends on the size of the view: where objects are placed, which ones a screen shape
 * keeps and how a text bubble grows. Also covers a vision query by distance and the Result type.
 * The layout tests load a scene, change the screen or text, and measure the objects afterwards.
 */
#include "engine/physics/Collider3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/utility/Result.h"
#include "framework/utility/VisionChecker.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using FittingTest = GameTest;

TEST_F(FittingTest, ObjectsArePlacedAndSizedByTheView) {
    Load("Fitting");
    // The view reaches 8 units up and, at 720 by 1280, 8 * 720 / 1280 = 4.5 units to the side.
    EXPECT_LT(glm::distance(FindObject("Top left")->Position(), {-4.5, 8, -10}), 1e-4);
    EXPECT_LT(glm::distance(FindObject("Bottom right")->Position(), {4.5, -8, 10}), 1e-4);
    EXPECT_NEAR(FindComponent<SpriteRenderer>()->WorldBounds().Size().y, 4, 1e-4);
    Play("wait 2\nexpect text \"16.7 ms (60 fps)\"");
}

TEST_F(FittingTest, OnlyScreensOfTwoToOneArePhones) {
    Play("load Fitting\nexpect object Wide\nexpect no object Tall\nexpect no object \"Phone only\"");
    // 720 by 1440 is exactly two to one, so the limit itself counts as a phone. The scene is
    // loaded again to let its objects choose anew.
    TheScreen().SetSize({720, 1440});
    Play("load Fitting\nexpect object Tall\nexpect no object Wide\nexpect object \"Phone only\"");
}

TEST_F(FittingTest, ABubbleFollowsItsTextWithinLimits) {
    Load("Fitting");
    const RectTransform& bubble = RectTransform::Of(*FindObject("Bubble"));
    EXPECT_EQ(bubble.Size(), Vec2(240, 100));
    Text& words = *FindObject("Words")->GetComponent<Text>();
    words.text = "Roll up, roll up, for the greatest hair that the big top has ever seen!";
    Step();
    // The width stops at 440, so the long text has to wrap and the height grows instead.
    EXPECT_THAT(bubble.Size().x, testing::AllOf(testing::Gt(300), testing::Le(440)));
    EXPECT_GT(bubble.Size().y, 120);
    EXPECT_FALSE(words.Overflows());
}

TEST_F(FittingTest, VisionReachesAheadButNotWhatIsTooNear) {
    const VisionChecker& eyes = *CreateObject("Eyes")->AddComponent<VisionChecker>();
    // The eyes look along positive z from the origin. These objects are behind, too near, in range
    // and too far, so only 12 is seen ahead, and only -12 when looking backwards.
    for (const float z : {-12, 5, 12, 31}) {
        const Ref<SceneObject> object = CreateObject(Concat(z));
        object->SetPosition({0, 0, z});
        object->AddComponent<Collider3D>();
    }
    EXPECT_EQ(eyes.GetObjects(LayerMask::All()), std::vector{FindObject("12")});
    EXPECT_EQ(eyes.GetObjectsNonAlloc(LayerMask::All(), true, 4), std::vector{FindObject("-12")});
    // A limit of 1 returns nothing although 12 is in range, so the limit does not count only the
    // objects that qualify.
    EXPECT_TRUE(eyes.GetObjectsNonAlloc(LayerMask::All(), false, 1).empty());
}

TEST(ResultTest, HoldsAValueOrAnErrorOrForAnEmptyHandleNeither) {
    using Answer = Result<bool, std::string>;
    // Success means that a value is held, even when that value is false.
    EXPECT_TRUE(Answer{false}.IsSuccess());
    const Answer failed = "no luck";
    EXPECT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.Match([](bool value) { return value; }, [](const std::string& why) { return why + "!"; })
                  .Error,
              "no luck!");

    const Result<Ref<SceneObject>, int> empty = Ref<SceneObject>{};
    // An empty handle is neither a value nor an error, so testing only one of the two is not
    // enough.
    EXPECT_FALSE(empty.IsSuccess() || empty.IsFailure());
}

}  // namespace

}  // namespace ringlets
