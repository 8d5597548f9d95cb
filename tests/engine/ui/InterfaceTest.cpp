/*
 * Drives the scene "Controls" with scripted touches and typing, then checks layout, drawing, hit
 * testing and control values. SetUp loads the scene and connects to the buttons it finds, so that
 * clicks gathers the names of clicked ones in order. Moves, resizes and text changes are followed
 * by Step before the new rectangles are read.
 */
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class InterfaceTest : public GameTest {
protected:
    void SetUp() override {
        Load("Controls");
        Step(2);
        for (const auto& button : FindComponents<Button>()) {
            button->Clicked.Connect(button, [this, button] { clicks.push_back(button->Owner().Name()); });
        }
    }

    static RectTransform& RectOf(std::string_view name) { return RectTransform::Of(*FindObject(name)); }
    static std::string TopmostAt(Vec2 point) {
        // An empty string stands for no hit at all, which differs from "Canvas", the answer where
        // only the background is touched.
        const auto hits = RaycastUi(point);
        return hits.empty() ? "" : hits.front().object->Name();
    }

    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, RectanglesFollowTheScreenAndKeepDirectMoves) {
    RectTransform& bar = RectOf("Bar");
    bar.Owner().SetLocalPosition(bar.Owner().LocalPosition() + Vec3{10, 0, 0});
    TheScreen().SetSize({1536, 2048});
    Step();
    EXPECT_EQ(RectOf("Canvas").Size(), Vec2(960, 1280));
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(10, 160));
    // The canvas is 960 units wide on 1536 pixels, a scale of 1.6. The move by 10 units thus
    // becomes 16 pixels right of the centre at 768, and the anchored height of 160 becomes 256.
    EXPECT_LT(Distance2D(bar.ScreenCenter(), {768 + 16, 256}), 0.01f);
    EXPECT_EQ(Instantiate(Ref{&bar}, bar.Owner().Parent())->AnchoredPosition(), Vec2(10, 160));
}

TEST_F(InterfaceTest, ANewParentKeepsTheWorldPlaceOrTheAnchoredOne) {
    RectTransform& bar = RectOf("Bar");
    const Vec2 before = bar.ScreenCenter();
    bar.Owner().SetParent(FindObject("Scroll"), Keep::World);
    Step();
    EXPECT_EQ(bar.ScreenCenter(), before);

    const Vec2 anchored = bar.AnchoredPosition();
    bar.Owner().SetParent(FindObject("Canvas"), Keep::Local);
    Step();
    EXPECT_EQ(bar.AnchoredPosition(), anchored);
}

TEST_F(InterfaceTest, AColumnIsAsTallAsItsRowsAndItsWrappedTexts) {
    EXPECT_EQ(RectOf("Rows").Size(), Vec2(600, 6 * 70 + 5 * 10 + 2 * 10));
    // Above Row 2 lie 10 of padding, one row of 70 and a gap of 10, so its top is at -90 and its
    // lower edge, the y given here, at -160. Its width is 600 less 10 on either side.
    EXPECT_EQ(RectOf("Row 2").RectIn(*FindObject("Rows")), (Rect{-290, -160, 580, 70}));

    const float before = RectOf("Scripts").Size().y;
    FindObject("Japanese")->GetComponent<Text>()->text += "\nOne more line";
    Step();
    EXPECT_FLOAT_EQ(RectOf("Scripts").Size().y, before + 40);
}

TEST_F(InterfaceTest, MasksGroupsAndDisabledCanvasesDecideWhatIsDrawnAndHit) {
    const Vec2 shown = RectOf("Row 1").ScreenCenter() + Vec2{200, 0};
    // Row 5 still has a rectangle, but the mask cuts it off there: the background colour shows and
    // the touch falls through to the canvas.
    const Vec2 clipped = RectOf("Row 5").ScreenCenter() + Vec2{200, 0};
    const auto colorAt = [](IVec2 point) { return TheRenderWorld().CaptureScreen().At(point.x, point.y); };
    const Color32 gold{255, 193, 69, 255}, sky{124, 200, 238, 255};
    EXPECT_EQ(colorAt(shown), gold);
    EXPECT_EQ(colorAt(clipped), sky);
    EXPECT_EQ(TopmostAt(clipped), "Canvas");

    CanvasGroup& group = *FindComponent<CanvasGroup>();
    group.alpha = 0;
    EXPECT_EQ(colorAt(shown), sky);
    // Zero alpha hides the row without taking it out of hit testing. Only clearing blocksRaycasts
    // lets the touch through.
    EXPECT_EQ(TopmostAt(shown), "Label");
    group.blocksRaycasts = false;
    EXPECT_EQ(TopmostAt(shown), "Canvas");
    FindComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(shown), "");
}

TEST_F(InterfaceTest, OnlyATapClicks) {
    // The first gesture alone presses and releases on one button: the second is cancelled and the
    // third leaves its row. The tap after the group stops being interactable is complete, yet must
    // not count either.
    Play(R"(tap "Row 1"
            down 0 "Row 2"
            cancel 0
            drag "Row 3" "Row 2" 0.5)");
    FindComponent<CanvasGroup>()->interactable = false;
    Play(R"(tap "Row 3")");
    EXPECT_THAT(clicks, testing::ElementsAre("Row 1"));
}

TEST_F(InterfaceTest, AScrollViewGlidesOnAndComesToRestAtItsEnd) {
    ScrollRect& scroll = *FindComponent<ScrollRect>();
    Vec2 reported{-1};
    scroll.ValueChanged.Connect(&scroll, [&](Vec2 position) { reported = position; });
    Play(R"(drag "Row 3" "Row 2" 0.1)");
    EXPECT_LT(scroll.content->AnchoredPosition().y, 150);
    Wait(2);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 190, 0.2f);

    scroll.SetNormalizedPosition(kVertical, 0.5f);
    Step();
    EXPECT_NEAR(reported.y, 0.5f, 0.001f);
    // The scroll distance is 190, the resting place reached above, so a normalized position of 0.5
    // puts the content at 95.
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 95, 0.01f);
}

TEST_F(InterfaceTest, ControlsTakeTheirValuesFromTouches) {
    Play("tap Toggle\ntap Slider\ntap Dropdown\nwait 0.1\ntap Lion");
    EXPECT_TRUE(FindComponent<Toggle>()->IsOn());
    EXPECT_NEAR(FindComponent<Slider>()->Value(), 5, 0.05f);
    EXPECT_EQ(FindComponent<Dropdown>()->Value(), 1);
    EXPECT_THAT(clicks, testing::IsEmpty()) << "the list lies over the rows";
}

TEST_F(InterfaceTest, AFieldTakesTypingOnlyWhileFocusedAndKeepsItsEndInSight) {
    Play("type no\ntap Field\ntype abcdefghijklmnopqrstuvwxyz語é\b0123\ntap Heading\ntype no");
    // The backspace removes é, which leaves 26 letters and 語. Three digits bring the text to 30
    // characters, and the 3 that would be the next is dropped. Both words "no" are typed without
    // focus and leave no trace.
    EXPECT_EQ(FindComponent<InputField>()->text, "abcdefghijklmnopqrstuvwxyz語012");
    const Text& label = *FindObject("Typed")->GetComponent<Text>();
    EXPECT_TRUE(label.text.ends_with("xyz語012"));
    EXPECT_FALSE(label.Overflows());
}

}  // namespace

}  // namespace ringlets
