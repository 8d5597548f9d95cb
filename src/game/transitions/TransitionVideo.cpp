/*
 * Plays a video over a change of scene and sizes its picture to the camera. Appear and Disappear
 * leave requests that the next OnUpdate hands to the player. EndTransitionIn is raised either a
 * moment after the video has ended or at once when it is skipped, and the two paths cancel each
 * other so that it is not raised twice. ResizeVideo works on its own, in its first frame.
 */
#include "game/transitions/TransitionVideo.h"

#include "engine/animation/VideoPlayer.h"
#include "engine/platform/Preferences.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/scenes/BaseSceneController.h"
#include "game/transitions/Overlays.h"

namespace ringlets {

namespace {
constexpr float kLastPictureSeconds = 1;
// Screen shapes, as height over width.
constexpr float kTabletsBelow = 1.35f;
constexpr float kTallestFittedByWidth = 2.15f;
constexpr float kTabletHeightFactor = 0.95f;
}  // namespace

void TransitionVideo::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("videoPlayer", videoPlayer);
    fields("_Delay", _delay);
    fields("SkipButtonAudio", SkipButtonAudio);
    fields("AudioIntro", AudioIntro);
    fields("lightsDown", lightsDown);
    fields("lightsUp", lightsUp);
}

void TransitionVideo::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    videoPlayer->playOnStart = false;
    videoPlayer->isLooping = false;
    videoPlayer->LoopPointReached.Connect(this, &TransitionVideo::EndReached);
    // Music counts as on while the preference has not been set.
    videoPlayer->SetMuted(ThePreferences().GetInt(Constants::MUSIC_ON_OFF, 1) == 0);
}

void TransitionVideo::Register() {
    Listen(EventGame::evSkipVideo);
}

void TransitionVideo::Appear() {
    DetachFromCanvas(Owner(), *BaseSceneController::GetCameraForTransition());
    _appear_called = true;
}

void TransitionVideo::Disappear() {
    _disappear_called = true;
    // The light and the signal do not wait for the player, which is stopped in the next update.
    Instantiate(lightsUp);
    EndTransitionOut.Raise();
}

void TransitionVideo::OnUpdate() {
    if (_appear_called) {
        if (AudioIntro) AudioIntro->PlaySound();
        videoPlayer->Play();
    } else if (_disappear_called) {
        videoPlayer->Stop();
    }
    _appear_called = _disappear_called = false;

    // Measured on the video's own clock, so the theme waits for playback and not for Appear. The
    // flag keeps it from being started again in later frames.
    if (!_maintheme_started && videoPlayer->Time() > _delay) {
        MainThemeHandler::Instance()->PlayMaintheme();
        _maintheme_started = true;
    }
}

void TransitionVideo::EndReached() {
    videoPlayer->LoopPointReached.Disconnect(this);
    if (AudioIntro) AudioIntro->StopSound();
    lightsDown->SetActive(true);
    // The handle is kept because a skip can still come during this second, and OnEvent then has to
    // cancel the pending signal.
    lastPicture = After(kLastPictureSeconds, [this] {
        StopListening();
        EndTransitionIn.Raise();
    });
}

void TransitionVideo::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    // From here on a second skip is not heard, and neither the delayed signal nor the end of the
    // video can raise EndTransitionIn again.
    StopListening();
    Stop(lastPicture);
    videoPlayer->LoopPointReached.Disconnect(this);
    videoPlayer->Stop();
    EndTransitionIn.Raise();
    // The overlay goes within a frame and would take its handler's sound along.
    SoundInstance{SkipButtonAudio->Event()}.Start();
}

void ResizeVideo::Describe(Fields& fields) {
    fields("AspectRatioVideo", AspectRatioVideo);
    fields("MustReposForIpad", MustReposForIpad);
    fields("_correctiveScaleFactor", _correctiveScaleFactor);
}

void ResizeVideo::OnFirstFrame() {
    const Ref<Camera> camera = BaseSceneController::GetCameraForTransition();
    const float tallness = 1 / camera->Aspect();
    Vec2 centre = camera->Owner().Position2D();
    // A 4:3 tablet held upright has a tallness of 1.33 and falls under this limit.
    if (MustReposForIpad && tallness < kTabletsBelow) centre.y *= kTabletHeightFactor;
    Owner().SetPosition2D(centre);

    const Vec2 extents = Owner().GetComponent<MeshRenderer>()->WorldBounds().Extents();
    // The factor that makes the mesh span the view on either axis. It later replaces the local
    // scale, so the mesh must be at scale 1 when measured.
    const Vec2 fitted = camera->HalfSize() / extents * _correctiveScaleFactor;
    // With extents of 0.5, no correction and a ratio of 2.09, a view of half-size 5 by 9 is fitted
    // by width: scale 10 by 20.9, which runs over the height of 18. At 5 by 11 the tallness is
    // 2.2, so height decides: 22, and a width of about 10.5.
    const float height = tallness <= kTallestFittedByWidth ? fitted.x * AspectRatioVideo : fitted.y;
    Owner().SetLocalScale({height / AspectRatioVideo, height, height});
}

}  // namespace ringlets
