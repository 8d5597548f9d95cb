#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/render/MeshRenderer.h"

namespace ringlets {

/// Shows a video on a mesh, by default a square of side 1. A video is a template with a camera and
/// whatever animates in front of it: the player stages a copy out of sight and films it into a texture.
class VideoPlayer final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    /// Starts from the beginning.
    void Play();
    /// The last picture stays.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// Seconds since the start.
    float Time() const { return time; }
    /// Leaves out the video's object "Sound".
    void SetMuted(bool muted);

    /// Raised at the end of the video.
    Signal<> LoopPointReached;

    bool playOnStart = false;
    bool isLooping = false;

private:
    void BuildStage();

    Ref<SceneObject> clip;
    Vec2 resolution{720, 1504};  // pixels

    std::shared_ptr<RenderTexture> picture;
    Ref<SceneObject> stage;
    float length = 0;  // seconds
    float time = 0;
    bool isPlaying = false;
    bool isMuted = false;
};

}  // namespace ringlets
