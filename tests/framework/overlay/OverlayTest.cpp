/*
 * Operates the debug overlay as a player would, through its buttons, tabs and controls, while the
 * test logs messages and adds controls from code. Callbacks passed to the controls write into
 * local variables, and the tests compare these with the taps that were played. The ids returned
 * when controls are added are used later to refresh, find or remove them.
 */
#include "engine/platform/AppInfo.h"
#include "framework/overlay/OLogManager.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class OverlayTest : public GameTest {
protected:
    // The flag has to be set before the scene loads, since the same scene in a release build
    // brings no overlay.
    OLogManager& Begin() {
        TheAppInfo().isDebugBuild = true;
        Load("Panels");
        return *OLogManager::Existing();
    }
};

TEST_F(OverlayTest, AReleaseBuildHasNone) {
    TheAppInfo().isDebugBuild = false;
    Play("load Panels\nexpect no object ButtonOpen");
    EXPECT_FALSE(OLogManager::Exists());
}

TEST_F(OverlayTest, ItCountsAndListsTheLogAndOutlivesScenes) {
    OLogManager& overlay = Begin();
    EventProbe probe{EventBase::evOLogOpen, EventBase::evOLogClose};
    AllowError("The lion is loose");
    LogMessage("The show begins");
    LogWarning("The rope is fraying, and this line is long enough to need a second one");
    LogError("The lion is loose");
    // The overlay is still closed here: the error counter shows, but the list with the message
    // does not.
    Play("load Page_A\nexpect object Errors\nexpect no text lion");
    Play("tap ButtonOpen\ntap TabLog\nwait 0.3\nexpect text \"The lion is loose\"");
    // Fifty newer messages push the error out of the list, and the counter of errors disappears
    // with it.
    for (int i = 0; i < 50; ++i) LogMessage("Drum roll");
    Play("wait 0.1\nexpect no object Errors\nexpect no text lion");

    Play("tap TabConfig\nexpect text OLogManager\ntap ContentConfig/OLogToggle(Clone)");
    EXPECT_TRUE(overlay.LogEnable());
    Play("tap ButtonClose\nexpect no text OLogManager");
    EXPECT_THAT(probe.Take(), testing::ElementsAre("evOLogOpen", "evOLogClose"));
}

TEST_F(OverlayTest, ItsControlsActAndCanBeRemoved) {
    OLogManager& overlay = Begin();
    std::string story;
    float volume = 0;
    overlay.AddUISeparator("Circus");
    // The callback writes its word and then throws, and the controls tapped after it must still
    // work.
    const int button = overlay.AddUIButton("Fire the cannon", [&] {
        story += "bang ";
        throw Error{"misfire"};
    });
    // The starting value 99 lies outside 0 to 10. It is brought down to 10, and the callback is
    // told so.
    overlay.AddUISlider("Volume", 0, 10, 99, [&](float value) { volume = value; });
    // The two numbers add up to one less than the largest int. The first tap on plus fits, while a
    // second would overflow and is ignored, which is why the story holds one step for two taps.
    overlay.AddUIStepper("Clowns", 2, std::numeric_limits<int>::max() - 3, [&](int) { story += "step "; });
    overlay.AddUIToggler("Lights", true, [&](bool isOn) { story += Concat(isOn, " "); });
    overlay.GetElementFromID<OLogUIDropdown>(overlay.AddUIDropDown("Act"))
        ->AddOptions({{"Juggler", [&] { story += "juggler"; }}, {"Llama", [&] { story += "llama"; }}});
    const int info = overlay.AddUIInfo([&] { return "So far: " + story; });

    Play(
        "tap ButtonOpen\ntap OLogButton(Clone)\ntap ButtonPlus\ntap ButtonPlus\ntap "
        "ContentFunction/OLogToggle(Clone)");
    EXPECT_EQ(volume, 10);
    Play("tap Slider\ntap Dropdown\nwait 0.1");
    Play("tap Llama");
    EXPECT_NEAR(volume, 5, 0.1);
    // The text comes from a callback and the story has grown since, so it is asked for again.
    overlay.RefreshUIInfo(info);
    Play("tap TabInfos\nexpect text \"So far: bang step False llama\"");

    EXPECT_EQ(overlay.RemoveUIWithID(button), OLogManager::kRemoved);
    EXPECT_EQ(overlay.RemoveUIWithID(button), OLogManager::kNotFound);
    EXPECT_EQ(overlay.RemoveInfo(info), OLogManager::kRemoved);
    Play("wait 0.1\nexpect no text \"So far\"\nexpect no object OLogButton(Clone)");
}

TEST_F(OverlayTest, ControlsAddedBeforeItsFirstFrameWaitForIt) {
    OLogManager& overlay = *Instantiate(LoadTemplate("OLogView"))->GetComponent<OLogManager>();
    const int early = overlay.AddUIButton("Early", [](Ref<Text> caption) { caption->text = "Pressed"; });
    // The id is handed out at once, but the button itself does not exist until the overlay has run
    // a frame.
    EXPECT_FALSE(overlay.GetButtonFromID(early));
    Play("wait 0.1\ntap ButtonOpen\ntap OLogButton(Clone)\nexpect text Pressed");
}

}  // namespace

}  // namespace ringlets
