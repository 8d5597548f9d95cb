/*
 * Plays scripted taps and drags on buttons in loaded scenes, and runs UIAnimation directly on a
 * bare rectangle. The button tests count releases or collect what the events say, then compare
 * that with the visible state, such as scale, animator state or label text. The animation tests
 * advance the clock in steps and read the rectangle at each stop.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AppInfo.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationsDictionary.h"
#include "framework/widgets/SafetyButton.h"
#include "framework/widgets/ToggleBase.h"
#include "framework/widgets/UIAnimation.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class ButtonTest : public GameTest {
protected:
    // Loads the scene afresh, empties the button's EventReleased and counts releases through
    // OnButtonReleased instead. The count is not reset, so it adds up over a test.
    ButtonBase& Watch(std::string_view name) {
        Load("Panels");
        ButtonBase& button = *FindObject(name)->GetComponent<ButtonBase>();
        button.EventReleased = {};
        button.OnButtonReleased.Connect(&button, [this] { ++releases; });
        return button;
    }

    int releases = 0;
};

TEST_F(ButtonTest, ItSqueezesAndAnswersOnlyAReleaseOnItself) {
    ButtonBase& button = Watch("Parents");
    Play("down 0 Parents\nwait 0.2");
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 0.9f);
    // One finger slides off before it lifts and another is cancelled. Neither counts as a release,
    // but both must let the button return to full size.
    Play("move 0 0.5,0.5 0.1\nup 0\nwait 0.2\ndown 0 Parents\ncancel 0\nwait 0.2");
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1);
    EXPECT_EQ(releases, 0);

    Play("tap Parents");
    EXPECT_EQ(releases, 1);
    // With this off, a press that began on the button counts wherever it ends, so the drag raises
    // the count to 2.
    button.ReleaseWithPointerOnMe = false;
    Play("drag Parents 0.5,0.5 0.1");
    EXPECT_EQ(releases, 2);
    button.Interactable = false;
    Play("tap Parents");
    EXPECT_EQ(releases, 2);
}

TEST_F(ButtonTest, ASafetyButtonNeedsTwoTapsWithinTwoSeconds) {
    Watch("Safety");
    // The second tap comes 3 s after the first, too late to confirm it, so it counts as a new
    // first tap. The third follows about half a second later and releases the button.
    Play("tap Safety\nwait 3\ntap Safety\nwait 0.5");
    EXPECT_EQ(releases, 0);
    Play("tap Safety");
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, AToggleAlternatesAndTellsItsAnimator) {
    Load("Pause");
    const auto object = FindObject("Toggle");
    ToggleBase& toggle = *object->GetComponent<ToggleBase>();
    std::string heard;
    toggle.OnToggleOn.Connect(toggle, [&] { heard += "on "; });
    toggle.OnToggleOff.Connect(toggle, [&] { heard += "off "; });
    // The toggle starts off, so an odd number of taps leaves it on.
    Play("tap Toggle\ntap Toggle\ntap Toggle");
    EXPECT_EQ(heard, "on off on ");
    EXPECT_EQ(object->GetComponent<Animator>()->StateName(), "On");
    EXPECT_TRUE(object->GetComponent<AudioSource>()->Clip()) << "the default sound";
}

TEST_F(ButtonTest, APauseButtonShowsAndHidesThePlayImageInTurn) {
    // The second tap must undo the first, which shows that the button keeps track of its own
    // state.
    Play(R"(load Pause
            expect no object PlayImage
            tap Pause
            expect object PlayImage
            tap Pause
            expect no object PlayImage)");
}

TEST_F(ButtonTest, ItsLabelsShowTheTextOfItsKeyOrSayThatItIsMissing) {
    const auto expectLabels = [](std::string_view text) {
        for (const char* label : {"Caption", "Echo"})
            EXPECT_EQ(FindObject(label)->GetComponent<Text>()->text, text);
    };
    // The language is set before the scene loads, so the labels take their text in Arabic.
    TheAppInfo().systemLanguage = "Arabic";
    Load("Labels");
    const std::string greeting = LocalizationManager::Instance()->GetTextFromDictionary("buon_divertimento");
    EXPECT_TRUE(IsShapedArabic(greeting));
    expectLabels(greeting);

    for (const char* name :
         {"Languages/app_localizations", "framework_localizations", "tovarinePlus_localizations"}) {
        // Emptying the entries is followed by Initialize, so that lookups work from the empty
        // list. With all three dictionaries cleared, the key can be found nowhere.
        LoadAsset<LocalizationsDictionary>(name)->SetEntries({});
        LoadAsset<LocalizationsDictionary>(name)->Initialize();
    }
    // The missing key is reported as an error during the load, so it has to be allowed beforehand.
    AllowError("buon_divertimento");
    Load("Labels");
    expectLabels("! NO LANG !");
}

TEST_F(ButtonTest, APunchGoesOutOnItsCurveAndComesBackOnItsEase) {
    RectTransform& target = *CreateObject("Target")->AddComponent<RectTransform>();
    UIAnimation punch;
    punch.usePunchAnimation = true;
    punch.size = {.enabled = true, .to = {100, 100}, .useCustomCurve = true, .startDelay = 1, .duration = 2};
    // The curve reaches its top after a tenth of its time and stays there, which sets it apart
    // from an ordinary ease.
    punch.size.customCurve = ReadValue<Curve>(*ParseJson("[[0, 0], [0.1, 1], [1, 1]]"));
    punch.PlayImmediate(target);
    punch.PlayBackwards(target);
    // The waits add up to 0.9, 1.5, 2.5 and 3.1 s. At these times the punch is still in its 1 s
    // delay, fully out, halfway back and finished.
    for (const auto& [seconds, width] : {std::pair{0.9, 0}, {0.6, 100}, {1, 50}, {0.6, 0}}) {
        Wait(seconds);
        EXPECT_NEAR(target.SizeDelta().x, width, 4);
    }
}

TEST_F(ButtonTest, AnAnimationPlayedBackwardsReturnsEveryChannelEvenWhilePaused) {
    RectTransform& target = *CreateObject("Target")->AddComponent<RectTransform>();
    UIAnimation animation;
    animation.move = {
        .enabled = true, .from = {1, 2, 0}, .to = {50, 60, 0}, .startDelay = 0.2f, .duration = 0.3f};
    animation.rotate = {{.enabled = true, .from = {0, 0, 10}, .to = {0, 0, 80}, .duration = 0.1f}};
    animation.size = {.enabled = true, .from = {5, 5}, .to = {90, 90}, .duration = 0.5f};
    // The total is the longest start delay, 0.2 s, plus the longest duration, 0.5 s.
    EXPECT_FLOAT_EQ(animation.TotalDuration(), 0.7f);
    // With game time stopped, the animation can advance only on unscaled time.
    TheClock().timeScale = 0;

    animation.Play(target);
    Wait(0.7);
    EXPECT_EQ(target.AnchoredPosition(), Vec2(50, 60));
    animation.PlayBackwards(target);
    Wait(0.7);
    // Each channel must be back at its own from value, not at the zeros the rectangle may have
    // started with.
    EXPECT_EQ(target.AnchoredPosition(), Vec2(1, 2));
    EXPECT_NEAR(target.Owner().LocalAngle(), 10, 0.01f);
    EXPECT_EQ(target.SizeDelta(), Vec2(5, 5));
}

}  // namespace

}  // namespace ringlets
