/*
 * Plays with the panels that UIManager opens over a scene: questions, messages, waiting and
 * no-connection panels, the pause panel, and the parents' gate with its sum. SetUp loads the scene
 * and then starts a probe, so the events compared later are those of the panels in the test. Many
 * tests tap the Parents button under a panel: if the gate's Sum does not appear, the game was
 * blocked, and once the last panel has gone the same tap must open the gate.
 */
#include "engine/platform/AppInfo.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/Data_UIManager.h"
#include "framework/panels/ObscurePanel.h"
#include "framework/panels/PanelKidsControl.h"
#include "framework/panels/PanelPause.h"
#include "framework/panels/ScrollableList.h"
#include "framework/panels/UIManager.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using enum PossibleResponses;
using Kind = PanelType::Type;
using testing::ElementsAre;

class PanelTest : public GameTest {
protected:
    void SetUp() override {
        Load("Panels");
        manager = UIManager::Instance();
        events.emplace({EventBase::evShowPanel, EventBase::evHidePanel, EventBase::evKidsControlEndedOk,
                        EventBase::evKidsControlEndedFail, EventBase::evKidsControlClosed});
        Step();
    }

    // Gives the unfinished answer back after a second, when the gate has come in and takes taps.
    // The caller awaits it after playing the keys.
    Task<PossibleResponses> OpenGate() {
        const auto answer = manager->ShowKidsControl();
        Wait(1);
        return answer;
    }

    static std::size_t PanelCount() { return FindComponents<PanelBase>().size(); }
    // Reads the digits at places 0 and 2 of the sum, so "3+4" gives the name Key 7. This holds for
    // one-digit numbers without spaces. The quotes are needed because the name contains a space.
    static std::string RightKey() {
        const std::string sum = FindObject("Sum")->GetComponent<Text>()->text;
        return Concat("\"Key ", sum[0] - '0' + sum[2] - '0', "\"");
    }

    Ref<UIManager> manager;
    // Optional because the probe is to start after the scene has loaded, not when the fixture is
    // built.
    std::optional<EventProbe> events;
};

TEST_F(PanelTest, AQuestionBlocksTheGameAndAnswersOnce) {
    std::vector<PossibleResponses> answers;
    const auto note = [&](PossibleResponses answer, Ref<PanelBase> panel) {
        answers.push_back(answer);
        panel->Hide();
    };
    manager->CreatePanel(Kind::PanelOkCancel)->SetButtonsClickActions(manager, note, note);
    Play("wait 1\ntap Parents\nwait 0.5");
    EXPECT_EQ(PanelCount(), 1);
    // Both buttons are held down at once and Cancel is let go first. Its answer hides the panel,
    // so letting go of Ok afterwards must not give a second answer.
    Play("down 0 Cancel\ndown 1 Ok\nup 0\nup 1\nwait 1");
    EXPECT_THAT(answers, ElementsAre(CANCEL));
    EXPECT_THAT(events->Take(), ElementsAre("evShowPanel", "evHidePanel"));
    Play("tap Parents\nuntil object Sum");
}

TEST_F(PanelTest, EveryOtherKindBlocksTheGameUntilItHasGone) {
    const auto hideOnOk = [](PossibleResponses answer, Ref<PanelBase> panel) {
        if (answer == YES) panel->Hide();
    };
    // Expects a panel that was just created. The first line takes 1.5 seconds, which counts
    // towards the time of panels that close by themselves.
    const auto expectBlockedUntil = [&](const std::function<void()>& close) {
        Play("wait 1\ntap Parents\nwait 0.5\nexpect no object Sum");
        close();
        Wait(0.5);
        EXPECT_EQ(PanelCount(), 0);
    };
    manager->CreatePanel(Kind::PanelOk)->SetButtonsClickActions(manager, hideOnOk);
    expectBlockedUntil([&] { Play("tap Ok"); });
    // After the helper's 1.5 seconds the message still blocks the game. One second more reaches
    // the 2.5 given here, and the helper's last half second lets it go away.
    manager->CreatePanel(Kind::PanelMessage, true, true, 2.5f);
    expectBlockedUntil([&] { Wait(1); });
    manager->ShowWaitPanel();
    expectBlockedUntil([&] { manager->HideWaitPanel(); });
    manager->ShowNoConnectionPanel();
    expectBlockedUntil([&] { Wait(1.5); });
    Play("tap Parents\nuntil object Sum");
}

TEST_F(PanelTest, HidingTwiceOrTooLateLeavesOtherPanelsAlone) {
    manager->ShowWaitPanel();
    // A second request does not open a second waiting panel, as the counter of 1 below shows.
    manager->ShowWaitPanel();
    const auto message = manager->CreatePanel(Kind::PanelMessage, true, true, 1);
    message->Hide();
    // The second Hide must not count again, nor must the panel's own closing time, which runs out
    // during the wait. Otherwise the counter would lose the waiting panel too.
    message->Hide();
    Wait(2);
    EXPECT_EQ(manager->PanelsCounter, 1);
    EXPECT_THAT(events->Take(), ElementsAre("evHidePanel"));
    Play("expect text \"Please wait\"");

    manager->HideAll();
    // Asked for while the old waiting panel is still closing, whose end must not take the new one
    // along.
    manager->ShowWaitPanel();
    Wait(1);
    EXPECT_EQ(PanelCount(), 1);
}

TEST_F(PanelTest, AFourthPanelComesWithoutAnimationAndTheBackdropGoesWithTheLast) {
    std::vector<Ref<PanelBase>> panels;
    for (int i = 0; i < 4; ++i) {
        panels.push_back(manager->CreatePanel(Kind::PanelMessage));
        Wait(1);
    }
    // Four panels were opened, but the fourth comes without animation and sends no event.
    EXPECT_THAT(events->Take(), ElementsAre("evShowPanel", "evShowPanel", "evShowPanel"));
    for (int i = 3; i > 0; --i) panels[i]->Hide();
    Play("wait 1\ntap Parents\nwait 0.5\nexpect no object Sum");
    EXPECT_THAT(events->Take(), ElementsAre("evHidePanel", "evHidePanel", "evHidePanel"));
    panels[0]->Hide();
    Play("wait 1\ntap Parents\nuntil object Sum");
}

TEST_F(PanelTest, PlainBlackOrWhiteTextTakesThePanelsColourAndAnyOtherStays) {
    const auto text = [](const char* name) { return FindObject(name)->GetComponent<Text>()->color; };
    manager->CreatePanel(Kind::PanelKidsControl);
    EXPECT_EQ(text("Title"), manager->UIData->fontColor);
    // The sum's own colour is neither plain black nor plain white, so it is kept.
    EXPECT_EQ(text("Sum"), Color::FromHex("#fff4dc"));
}

TEST_F(PanelTest, WhilePausedAnAutoClosingPanelGoesAndTheNoConnectionPanelStays) {
    TheClock().timeScale = 0;
    manager->ShowNoConnectionPanel();
    manager->CreatePanel(Kind::PanelMessage, true, true, 2);
    // The message counts its 2 seconds although game time stands still. The no-connection panel
    // waits for game time and goes once the clock runs again.
    Wait(5);
    EXPECT_EQ(PanelCount(), 1);
    TheClock().timeScale = 1;
    Wait(3.5);
    EXPECT_EQ(PanelCount(), 0);
}

TEST_F(PanelTest, APanelPopsOutAndInAgainWithItsBackdrop) {
    const auto panel = manager->CreatePanel(Kind::PanelOk);
    Wait(1);
    panel->PopOut(true);
    // Popping out twice must lower the counter once, to 0 and not below.
    panel->PopOut(true);
    Wait(0.5);
    EXPECT_EQ(panel->Owner().LocalScale().x, 0);
    EXPECT_EQ(manager->PanelsCounter, 0);

    // Popping out shrank the panel without destroying it, so the same one can come back and block
    // the game again.
    panel->PopIn(true);
    Play("wait 0.5\ntap Parents\nwait 0.5\nexpect no object Sum");
    EXPECT_EQ(panel->Owner().LocalScale().x, 1);
    panel->Hide();
    Play("wait 0.5\ntap Parents\nuntil object Sum");
}

TEST_F(PanelTest, APausePanelIsMovedByItsAnimatorWhoseClipsReport) {
    Load("Pause");
    int relayed = 0;
    ObscurePanel::OnOutAnimationEnded().Connect(manager, [&] { ++relayed; });
    PanelPause& panel = *FindComponent<PanelPause>();
    panel.Show(true);
    Play("wait 0.5\nexpect sound ui/panel");
    panel.Hide();
    Wait(0.5);
    EXPECT_THAT(events->Take(), ElementsAre("evShowPanel", "evHidePanel"));
    EXPECT_EQ(relayed, 1);
}

TEST_F(PanelTest, TheGateOpensToTheRightSumOnTheLastTry) {
    const auto answer = OpenGate();
    EXPECT_EQ(Await(manager->ShowKidsControl()), FAILED) << "one gate at a time";
    // Key 1 stands for a wrong sum. The right key tapped straight after it falls into the shake
    // and is ignored, and 1.3 seconds are enough for the shake to end. Two of the three tries are
    // then used up, and the right key below is the last.
    Play("tap \"Key 1\"\ntap " + RightKey() + "\nwait 1.3\ntap \"Key 1\"\nwait 1.3");
    EXPECT_FALSE(answer.IsDone()) << "a tap during the shake does not count";
    Play("tap " + RightKey());
    EXPECT_EQ(Await(answer), YES);

    const auto next = OpenGate();
    EXPECT_THAT(events->Take(), ElementsAre("evShowPanel", "evKidsControlEndedOk", "evHidePanel",
                                            "evKidsControlClosed", "evShowPanel"));
    EXPECT_FALSE(next.IsDone());
    EXPECT_EQ(Await(manager->ShowKidsControl()), FAILED)
        << "the first gate's closing does not free the second";
}

TEST_F(PanelTest, TheGateFailsAfterThreeWrongSums) {
    const auto answer = OpenGate();
    for (int i = 0; i < 3; ++i) Play("tap \"Key 1\"\nwait 1.3");
    EXPECT_EQ(Await(answer), FAILED);
    // On failure the panel hides before the result is announced; with a right sum the result comes
    // first.
    EXPECT_THAT(events->Take(),
                ElementsAre("evShowPanel", "evHidePanel", "evKidsControlEndedFail", "evKidsControlClosed"));
}

TEST_F(PanelTest, TheGateCannotBePassedWhileItCloses) {
    const auto answer = OpenGate();
    // Close is let go first and settles the answer as failed. The right key, already held down, is
    // let go while the gate closes and must not change that.
    Play("down 0 Close\ndown 1 " + RightKey() + "\nup 0\nup 1");
    EXPECT_EQ(Await(answer), FAILED);
    EXPECT_EQ(manager->PanelsCounter, 0);
}

TEST_F(PanelTest, ADoubleTapOpensOneGate) {
    Play("tap Parents\ntap Parents\nwait 1");
    EXPECT_EQ(PanelCount(), 1);
}

TEST_F(PanelTest, AListStacksCopiesAsWideAsItself) {
    SceneObject& object = FindObject("Canvas")->AddChild("List");
    object.AddComponent<RectTransform>()->SetSizeDelta({300, 0});
    object.AddComponent<GridLayoutGroup>();
    ScrollableList& list = *object.AddComponent<ScrollableList>();
    list.itemPrefab = CreateObject("Item");
    list.itemPrefab->AddComponent<RectTransform>()->SetSizeDelta({150, 50});
    list.itemCount = 3;
    list.CreateItems();
    Step();
    // An item 150 wide is doubled to the list's 300, which makes its height 100 instead of 50.
    // Three of them are 300 high around the list's middle, so the third reaches from -50 down to
    // -150.
    EXPECT_EQ(RectTransform::Of(object.Child(2)).RectIn(object), (Rect{-150, -150, 300, 100}));
}

TEST_F(PanelTest, EveryTextFitsItsPanelInEveryLanguage) {
    for (const auto& language : LocalizationManager::SupportedLanguages) {
        // The language has to change before the panels are created, so that their texts are made
        // in it.
        TheAppInfo().systemLanguage = language.name;
        manager->CreatePanel(Kind::PanelKidsControl);
        for (const char* key : {"reset_app_domanda", "newsletter_error_email", "ondemand_lowspace_error"}) {
            manager->CreatePanel(Kind::PanelMessage)->SetText(Localized(key));
        }
        for (const auto& label : FindComponents<Text>()) EXPECT_FALSE(label->Overflows()) << label->text;
        manager->HideAll();
        // Lets the hidden panels go, so that the next round measures the texts of its own
        // language.
        Wait(0.5);
    }
}

}  // namespace

}  // namespace ringlets
