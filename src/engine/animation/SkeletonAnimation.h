#pragma once

#include <optional>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace ringlets {

/// Animates and draws a rig. Its figure and state exist from their first use, in any hook.
class SkeletonAnimation final : public Renderer {
public:
    static constexpr FramePhase kPhase = FramePhase::Animation;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    bool Advance();
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    Skeleton& Figure();
    AnimationState& State();
    /// The authored skin, whatever has been set since.
    const std::string& InitialSkinName() const { return initialSkin; }
    /// Poses the figure now, without waiting for the frame's update.
    void Refresh() { Figure().Apply(State()); }
    Mat4 BoneToWorld(int bone) { return Owner().WorldMatrix() * Figure().BoneMatrix(bone); }

    // Short forms for track 0, which clips can call too.
    void Play(std::string_view name) { State().SetAnimation(0, name, false); }
    void Loop(std::string_view name) { State().SetAnimation(0, name, true); }
    void QueueLoop(std::string_view name) { State().AddAnimation(0, name, true); }

    float timeScale = 1;
    Color color = kWhite;

private:
    void Build();
    /// Shows `visit` each drawn slot, its attachment, and the matrix from that to the object.
    template <class Visit>
    void ForEachShown(const Visit& visit) const;

    RigPtr rig;
    std::string initialSkin;
    std::string initialAnimation;
    bool loop = true;
    float defaultMix = 0.1f;  // seconds

    std::optional<Skeleton> skeleton;
    std::optional<AnimationState> state;
};

}  // namespace ringlets
