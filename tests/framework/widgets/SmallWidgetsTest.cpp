/*
 * Loads a scene of small widgets before each test and checks its layout, its sliding list, the
 * white transition and the object pool. Taps are scripted and followed by waits, because slides
 * and transition events take time to finish.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutGroups.h"
#include "framework/pool/ObjectPool.h"
#include "framework/widgets/WhiteScreenTransition.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class SmallWidgetsTest : public GameTest {
protected:
    void SetUp() override { Play("load Widgets\nwait 0.1"); }
    static RectTransform& RectOf(std::string_view name) { return RectTransform::Of(*FindObject(name)); }
};

TEST_F(SmallWidgetsTest, TheyFitTheScreenTheDeviceAndTheHomeScene) {
    EXPECT_EQ(RectOf("Safe").Size(), Vec2(720, 1280));
    EXPECT_EQ(RectOf("List").Size(), Vec2(400, 15 + 100 + 250));
    EXPECT_EQ(FindComponent<GridLayoutGroup>()->columns, 2);
    Play("expect object \"Title only\"\nexpect no object \"Hub only\"");

    // The taller screen takes effect on the next load, where the grid gets a third column.
    TheScreen().SetSize({720, 1440});
    Load("Widgets");
    EXPECT_EQ(FindComponent<GridLayoutGroup>()->columns, 3);
}

TEST_F(SmallWidgetsTest, ButtonsSlideOnePageDownAndBackAndLeaveTheApplication) {
    // The second tap lands while the list is still sliding and must not add a page, so the list
    // stops one screen height down, at 1280.
    Play("tap Down\nwait 0.5\ntap Down\nwait 1.3");
    EXPECT_EQ(FindObject("List")->LocalPosition().y, 1280);
    // Down on the last page must not block the Up that follows.
    Play("tap Down\ntap Up\nwait 1.3");
    EXPECT_EQ(FindObject("List")->LocalPosition().y, 0);
    Play("tap Menu\nexpect quit");
}

TEST_F(SmallWidgetsTest, TheWhiteScreenSwitchesAtOnceAndReportsEachEndLater) {
    const auto transition = FindComponent<WhiteScreenTransition>();
    const UiImage& white = *transition->Owner().GetComponent<UiImage>();
    std::string story;
    transition->EndTransitionIn.Connect(transition, [&] { story += "in "; });
    transition->EndTransitionOut.Connect(transition, [&] { story += "out"; });
    transition->Appear();
    Wait(0.2);
    EXPECT_TRUE(white.Enabled() && story.empty());
    // Hiding the image early must not drop the pending event of the appearance, and both must
    // arrive in order.
    transition->Disappear();
    EXPECT_FALSE(white.Enabled());
    Wait(0.4);
    EXPECT_EQ(story, "in out");
}

TEST_F(SmallWidgetsTest, APoolLastsAsLongAsItsScene) {
    Load("Widgets");
    // SetUp has already loaded this scene once, so objects left over from that load would raise
    // the count above 3.
    EXPECT_EQ(ObjectPool::Instance().GetTotalObjectsInPool(), 3);
    Load("Empty_World");
    EXPECT_FALSE(ObjectPool::Instance().Get(1));
}

}  // namespace

}  // namespace ringlets
