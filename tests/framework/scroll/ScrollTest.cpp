/*
 * Drags through rows, a page and a long list, and checks where their contents stand. The first
 * fixture covers a finite row, an endless row that also advances by itself, and a page whose
 * header fades. The second fills a RecyclableScrollView, which keeps a few live elements and
 * reuses their cells while scrolling. Positions given to Play are fractions of a screen 720 wide
 * and 1280 high, while driver.Move takes pixels.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/scroll/InfiniteScroll.h"
#include "framework/scroll/RecyclableScrollView.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

RectTransform& RectOf(std::string_view name) {
    return RectTransform::Of(*FindObject(name));
}

class ScrollTest : public GameTest {
protected:
    static constexpr float kStep = 300;  // of the endless row, whose tiles are doubled to fill it

    void SetUp() override { Load("Scrolling"); }
    static float RingX() { return RectOf("Ring").AnchoredPosition().x; }

    // A tile within half a step of an edge covers that edge. The first must stand at 150 or less
    // and the last at 570 or more, or a gap would show.
    static void ExpectRingFillsView() {
        const SceneObject& ring = *FindObject("Ring");
        EXPECT_LE(ring.Child(0).Position().x, kStep / 2);
        EXPECT_GE(ring.Child(ring.ChildCount() - 1).Position().x, 720 - kStep / 2);
    }
};

TEST_F(ScrollTest, AFiniteRowIsSizedForItsCellsAndComesBackWhereItWasLeft) {
    EXPECT_EQ(RectOf("Row").Size().x, 340);
    EXPECT_EQ(FindObject("Row")->Child(1).LocalPosition().x, 240);
    // The position has to survive leaving the scene, since the row is built anew when the scene
    // loads again.
    RectOf("Row").SetAnchoredPosition({-55, 0});
    Load("Empty_World");
    Load("Scrolling");
    EXPECT_EQ(RectOf("Row").AnchoredPosition().x, -55);
}

TEST_F(ScrollTest, AnEndlessRowNeverRunsOutAndRestsOnACell) {
    for (const char* drag : {"drag 0.9,0.69 0.1,0.69 0.5\nwait 4", "drag 0.1,0.69 0.9,0.69 0.3\nwait 4"}) {
        const float before = RingX();
        for (int i = 0; i < 3; ++i) Play(drag);
        EXPECT_GT(std::abs(RingX() - before), 5 * kStep);
        // The remainder is measured to the nearest multiple of the step, so it works for negative
        // positions and for a row resting slightly to either side.
        EXPECT_NEAR(std::remainder(RingX(), kStep), 0, 0.01);
        ExpectRingFillsView();
    }
}

TEST_F(ScrollTest, TheSlideShowAdvancesButWaitsForAFingerAndForCells) {
    Wait(6.5);
    EXPECT_NEAR(RingX(), -kStep, 0.01);
    Play("down 0 0.5,0.69\nmove 0 0.45,0.69 0.1");
    const float held = RingX();
    // Ten seconds are enough for the show to advance, but the finger is still down.
    Play("wait 10");
    EXPECT_EQ(RingX(), held);
    Play("up 0\nwait 45");
    EXPECT_LT(RingX(), -6 * kStep);
    ExpectRingFillsView();

    EXPECT_EQ(RectOf("Nothing").AnchoredPosition().x, 0);
    Play("drag Empty 0.6,0.445 0.2\nwait 7");
    // A row without cells has no width to wrap around, and dividing by that would give a position
    // that is no number.
    EXPECT_TRUE(std::isfinite(RectOf("Nothing").AnchoredPosition().x));
}

TEST_F(ScrollTest, ADragAcrossARowScrollsThePageAndBringsItsHeader) {
    const CanvasGroup& bar = *FindObject("Bar")->GetComponent<CanvasGroup>();
    Play("drag Endless 0.5,0.9 0.2\nwait 0.6");
    EXPECT_GT(RectOf("Sheet").AnchoredPosition().y, 200);
    // The drag began on the endless row but went upwards, so the page took it and the row stayed.
    EXPECT_EQ(RingX(), 0);
    EXPECT_EQ(bar.alpha, 1);
    Play("drag Endless 0.5,0.5 0.2\nwait 0.6");
    EXPECT_EQ(bar.alpha, 0);
    // An invisible header must also let touches through to what lies under it.
    EXPECT_FALSE(bar.blocksRaycasts);
}

class RecyclableScrollViewTest : public GameTest {
protected:
    static constexpr float kStep = 90, kViewTop = 330;

    // Initialize and AddElement are routines that the view runs over frames. The first three steps
    // let it get ready before elements arrive, and the last three let these be laid out.
    void Fill(int count) {
        Load("Scrolling");
        view = FindComponent<RecyclableScrollView>();
        view->Start(view->Initialize());
        Step(3);
        for (int i = 0; i < count; ++i)
            view->Start(
                view->AddElement(Instantiate(LoadTemplate("test/Entry"))->GetComponent<ScrollViewElement>()));
        Step(3);
    }
    static float TopOf(std::string_view name) { return FindObject(name)->Position().y; }

    Ref<RecyclableScrollView> view;
};

TEST_F(RecyclableScrollViewTest, TenThousandElementsShareAScreenfulOfCellsWithoutAJump) {
    Fill(10'000);
    view->ScrollToElement(9'000);
    Step(2);
    // Seven live elements serve all ten thousand. The others have no object until they come into
    // view.
    ASSERT_EQ(FindComponents<ScrollViewElement>().size(), 7u);
    EXPECT_NEAR(TopOf("Banner 9000"), kViewTop, 0.5);

    Play("down 0 0.5,0.05\nmove 0 0.5,0.1 0.1");
    // Taken after the finger has already moved, so that the distance at which a drag begins does
    // not enter the comparison.
    const float start = TopOf("Banner 9000");
    // Ten steps of 90 are 900 pixels, so element 9010 must stand where 9000 stood. Going back to
    // one step below the starting point then brings 8999 there.
    driver.Move(0, {360, 128 + 10 * kStep}, 0.2);
    EXPECT_NEAR(TopOf("Banner 9010"), start, 0.5);
    driver.Move(0, {360, 128 - kStep}, 0.2);
    EXPECT_NEAR(TopOf("Banner 8999"), start, 0.5);
    EXPECT_EQ(FindComponents<ScrollViewElement>().size(), 7u);
    EXPECT_EQ(FindObject("Cells")->ChildCount(), 7);
}

TEST_F(RecyclableScrollViewTest, AnOpenedElementMakesRoomAndScrollsIntoSight) {
    Fill(5);
    const float closedHeight = RectOf("Cells").Size().y;
    Play("tap \"Banner 02/Header\"\nwait 0.5");
    EXPECT_EQ(RectOf("Cells").Size().y, closedHeight + 200);
    EXPECT_NEAR(TopOf("Banner 02"), 280, 0.5);
    // The next element follows after one step of 90 and the 200 of the opened part: 280 - 290 =
    // -10.
    EXPECT_NEAR(TopOf("Banner 03"), -10, 0.5);
    Play("tap \"Banner 02/Header\"\nwait 0.5");
    EXPECT_EQ(RectOf("Cells").Size().y, closedHeight);

    view->Start(view->ExpandElement(1));
    Step(2);
    // Clears the view while an element is still opening, which must neither bring cells back nor
    // disable the view.
    view->Clear();
    Step(5);
    EXPECT_EQ(FindObject("Cells")->ChildCount(), 0);
    EXPECT_TRUE(view->Enabled());
}

}  // namespace

}  // namespace ringlets
