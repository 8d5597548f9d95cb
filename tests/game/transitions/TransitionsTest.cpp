/*
 * Runs the overlays that hide a scene change and checks what they cover, how often they report and
 * when they let go. Most tests restart the game at a chosen screen size, begin a load and count
 * the overlay's two end signals through shared counters. Waiting on those counters catches the
 * moment at which the view must be hidden. The single picture and the photo hand-over are built by
 * hand instead, without a load behind them.
 */
#include "engine/animation/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/scenes/BaseSceneController.h"
#include "game/transitions/TransitionPhotoCamera.h"
#include "game/transitions/TransitionSingleImage.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class TransitionsTest : public GameTest {
protected:
    // The size is set before the restart, so the new game and its cover scene are laid out for
    // that screen.
    void StartOn(IVec2 screen) {
        driver.options.size = screen;
        Restart();
        Load("Cover_Scene");
    }

    /// Answers the overlay, whose reports are counted from here on.
    Ref<ITransitionScene> Begin(std::string_view transition) {
        // No frame is stepped between the load and the counting, so the overlay must already exist
        // here and its later reports are not missed.
        SceneManager::Instance()->LoadScene("Credits_Scene", transition, true);
        const auto overlay = FindComponent<ITransitionScene>();
        Count(*overlay);
        return overlay;
    }

    // Resets both counters, so a test that runs several overlays in turn judges each by its own
    // reports.
    void Count(ITransitionScene& overlay) {
        timesIn = timesOut = 0;
        overlay.EndTransitionIn.Connect(&driver, [this] { ++timesIn; });
        overlay.EndTransitionOut.Connect(&driver, [this] { ++timesOut; });
    }

    static bool CoversTheView(const Renderer& renderer) {
        const Ref<Camera> camera = BaseSceneController::GetCameraForTransition();
        const Bounds bounds = renderer.WorldBounds();
        // Each side may fall short by a thousandth of a unit, so that rounding in the bounds does
        // not fail a picture that fits the view exactly.
        const Vec2 centre = camera->Owner().Position2D(), half = camera->HalfSize() - 0.001f;
        return glm::all(glm::lessThanEqual(Vec2{bounds.min}, centre - half)) &&
               glm::all(glm::greaterThanEqual(Vec2{bounds.max}, centre + half));
    }

    int timesIn = 0, timesOut = 0;
};

TEST_F(TransitionsTest, EveryOverlayHidesTheLoadOnEveryScreenAndLeavesTheCameraAsItWas) {
    // Pairs an overlay with the name of the descendant that has to hide the screen.
    const std::pair<const char*, const char*> overlays[] = {{Constants::TransitionSipario, "curtain_object"},
                                                            {Constants::TransitionVideo, "Picture"},
                                                            {Constants::TransitionEndVideo, "Picture"},
                                                            {Constants::TransitionMainToGame, "Background"}};
    // The shapes run from squat to very tall, with height to width of about 1.33, 1.78, 2.14 and
    // 2.33. A cover fitted to one of them could leave a gap on another.
    for (const IVec2 screen : {IVec2{768, 1024}, {1080, 1920}, {720, 1540}, {720, 1680}}) {
        for (const auto& [transition, cover] : overlays) {
            SCOPED_TRACE(Concat(transition, " at height ", screen.y));
            StartOn(screen);
            CharacterDataHandler::Instance()->SetCharacterToLoad({Constants::PREFAB_LEONE, ""});
            const SceneObject& overlay = Begin(transition).As<Component>()->Owner();
            // The cover is measured as soon as the overlay says it is in, because from then on the
            // old scene may go away behind it.
            WaitUntil([&] { return timesIn > 0; });
            EXPECT_TRUE(CoversTheView(*overlay.FindDescendant(cover)->GetComponent<Renderer>()));
            Play("until scene Credits_Scene");
            EXPECT_EQ(timesIn, 1);
            EXPECT_EQ(timesOut, 1);
            // Compared exactly, so even a small change of size left behind by an overlay fails.
            EXPECT_EQ(BaseSceneController::GetCameraForTransition()->orthographicSize, 13.7f);
        }
    }
}

TEST_F(TransitionsTest, ASkipOnTheLastPictureReportsOnce) {
    StartOn({720, 1280});
    // The lock holds the overlay on its last picture, which leaves time to tap the skip button
    // twice.
    SceneManager::Instance()->LockNextTransition();
    Begin(Constants::TransitionVideo);
    // Gives the video time to start. Without it the next condition could be true at once, before
    // anything has played.
    Wait(1);
    WaitUntil([] { return !FindComponent<VideoPlayer>()->IsPlaying(); });
    Play("tap Skip\ntap Skip\nwait 2");
    EXPECT_EQ(timesIn, 1);
}

TEST_F(TransitionsTest, ALockedLoadingScreenFillsItsBarAndWaits) {
    StartOn({720, 1280});
    CharacterDataHandler::Instance()->SetCharacterToLoad({Constants::PREFAB_LEONE, ""});
    SceneManager::Instance()->LockNextTransition();
    Begin(Constants::TransitionMainToGame);
    WaitUntil([&] { return timesIn > 0; });
    const auto bar = FindObject("Fill")->GetComponent<UiImage>();
    Wait(2);
    // Half full after 2 seconds, which at an even pace means full after 4. The check at 6 seconds
    // leaves room and shows that the bar stops at 1.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    Wait(4);
    EXPECT_EQ(bar->fillAmount, 1);
    // Only now may the scene change, so arriving there shows that the lock was what held it.
    SceneManager::Instance()->RemoveLockedTransition();
    Play("until scene Credits_Scene");
}

TEST_F(TransitionsTest, APictureSlidesOverTheScreenAndAway) {
    StartOn({1080, 1920});
    const Ref<SceneObject> object = CreateObject("Poster");
    const auto picture = object->AddComponent<SpriteRenderer>();
    picture->sprite = Sprite::Load("transitions/sunburst");
    const auto overlay = object->AddComponent<TransitionSingleImage>();
    // Connected before the overlay appears, so its first report is counted.
    Count(*overlay);
    object->SetParent(FindObject("ForegroundCanvas"), Keep::Local);
    overlay->Appear();
    WaitUntil([&] { return timesIn > 0; });
    EXPECT_TRUE(CoversTheView(*picture));
    overlay->Disappear();
    WaitUntil([&] { return timesOut > 0; });
    // The picture leaves to the right: its left edge stops at the right edge of a view centred on
    // x = 0. With an orthographic size of 13.7 on this screen that is 13.7 * 1080 / 1920, about
    // 7.71.
    EXPECT_NEAR(picture->WorldBounds().min.x, BaseSceneController::GetCameraForTransition()->HalfSize().x,
                0.01f);
}

/// Notes the steps of the hand-over to the photo scene.
class HandOverSteps final : public OrluxBehaviour, public IListener {
public:
    void Register() override {
        Listen(EventGame::evStartSpecial, EventGame::evGoToPhoto, EventGame::evResetToIdle);
    }
    // Keeps the events in the order they arrive, so the test can check sequence and number
    // together.
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override {
        heard.push_back(event.ToString());
    }

    std::vector<std::string> heard;
};

TEST_F(TransitionsTest, TheHandOverToThePhotoHappensOnce) {
    Load("Credits_Scene");
    CreateObject("Hand-over")->AddComponent<TransitionPhotoCamera>();
    const auto steps = CreateObject("Steps")->AddComponent<HandOverSteps>();
    // Asks three times with pauses between. A hand-over that ran again would add its events to the
    // list and break the exact match below.
    for (int i = 0; i < 3; ++i) {
        Wait(1.5);
        Post(EventGame::evActivePhotoCam);
    }
    EXPECT_THAT(steps->heard, testing::ElementsAre("evStartSpecial", "evGoToPhoto", "evResetToIdle"));
}

}  // namespace

}  // namespace ringlets
