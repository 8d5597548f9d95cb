/*
 * Shows a template as a video by filming a live copy of it into a texture that the mesh displays.
 * Play clears the old stage, builds a new one and restarts the clock. OnUpdate advances that clock
 * up to the length read from the stage's Animator, then ends or starts over and raises
 * LoopPointReached. The texture is held apart from the stage, so destroying the copy leaves the
 * texture in place.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

constexpr std::string_view kStageLayer = "Video";
constexpr std::string_view kSoundObject = "Sound";
constexpr Vec3 kStagePosition{1000, 0, 0};  // where no other camera looks

}  // namespace

void VideoPlayer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("clip", clip);
    fields("resolution", resolution);
    fields("playOnStart", playOnStart);
    fields("isLooping", isLooping);
}

void VideoPlayer::OnCreate() {
    if (!mesh) mesh = Mesh::Quad();
    picture = std::make_shared<RenderTexture>(IVec2{resolution});
}

void VideoPlayer::OnFirstFrame() {
    if (playOnStart) Play();
}

void VideoPlayer::OnDisable() {
    MeshRenderer::OnDisable();
    Stop();
}

void VideoPlayer::Play() {
    Stop();
    BuildStage();
    time = 0;
    isPlaying = true;
}

void VideoPlayer::BuildStage() {
    stage = Instantiate(clip, kStagePosition, kNoRotation);
    stage->KeepAcrossScenes();
    const int layer = LayerNamed(kStageLayer);
    stage->Walk(Search::All, [layer](SceneObject& object) {
        object.SetLayer(layer);
        return true;
    });
    const auto camera = stage->GetComponentInChildren<Camera>();
    const auto timeline = stage->GetComponent<Animator>();
    if (!camera || !timeline)
        throw Error{Concat("the video ", clip->Name(), " needs a Camera and, on its root, an Animator")};
    // The camera draws the stage's layer alone, which is why every object of the copy was moved to
    // that layer first.
    camera->cullingMask = LayerMask::Of(layer);
    camera->targetTexture = picture;
    length = timeline->StateLength();
    // Each stage is a fresh copy, so a mute chosen earlier has to be applied to it again.
    SetMuted(isMuted);
}

void VideoPlayer::Stop() {
    isPlaying = false;
    Destroy(std::exchange(stage, nullptr));
}

void VideoPlayer::SetMuted(bool muted) {
    isMuted = muted;
    if (const auto sound = stage ? stage->FindChild(kSoundObject) : nullptr) sound->SetActive(!muted);
}

void VideoPlayer::OnUpdate() {
    if (!isPlaying) return;
    time += DeltaTime();
    if (time < length) return;
    // Cleared before Play, which sets it again, so listeners find a looping video already
    // restarted. The overshoot is dropped: with a length of 2, a time of 2.01 restarts at 0.
    isPlaying = false;
    if (isLooping) Play();
    LoopPointReached.Raise();
}

void VideoPlayer::Submit(DrawList& list) {
    list.AddMesh(*mesh, picture.get());
}

}  // namespace ringlets
