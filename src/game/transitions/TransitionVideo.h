#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/scenes/ITransitionScene.h"

namespace ringlets {

class SingleSoundHandler;
class VideoPlayer;

/// Covers a change of scene with a video, which can be skipped and brings the theme music in.
class TransitionVideo final : public OrluxBehaviour, public ITransitionScene, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Register() override;
    /// Skips the video.
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    void Appear() override;
    void Disappear() override;

private:
    void EndReached();

    Ref<VideoPlayer> videoPlayer;
    Ref<SingleSoundHandler> SkipButtonAudio;
    Ref<SingleSoundHandler> AudioIntro;  // the sound track, if there is one
    Ref<SceneObject> lightsDown;         // shown over the last picture
    Ref<SceneObject> lightsUp;           // a template, placed in the next scene
    float _delay = 0;                    // seconds of the video before the theme starts
    RoutineHandle lastPicture;
    bool _appear_called = false;
    bool _disappear_called = false;
    bool _maintheme_started = false;
};

/// Makes the picture of a video fill the transition camera's view.
class ResizeVideo final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    float AspectRatioVideo = 2.09f;  // height over width
    bool MustReposForIpad = true;
    float _correctiveScaleFactor = 1;
};

}  // namespace ringlets
