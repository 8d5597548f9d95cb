#pragma once

#include <vector>

#include "engine/animation/ParticleStyle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace ringlets {

/// Emits, moves and draws small sprites. While it neither emits nor has particles, no frame visits it.
class ParticleSystem final : public Renderer {
public:
    static constexpr FramePhase kPhase = FramePhase::Layout;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    bool Advance();
    void Submit(DrawList& list) override;

    // These three also reach the systems on the objects below.
    /// Starts to emit, unless it does already.
    void Play();
    /// Stops emitting; live particles go on.
    void Stop();
    void Clear();

    void Emit(int count) { EmitAt(Owner().Position2D(), count); }
    void EmitAt(Vec2 worldPosition, int count);

    /// Whether it is emitting.
    bool IsPlaying() const { return isPlaying; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Multiplies the colour of particles emitted from now on.
    Color startColor = kWhite;
    float rate = 0;  // particles a second
    ParticleStyle style;

private:
    void StartEmitting();
    void Simulate(float seconds);
    void EmitFor(float seconds);
    /// Joins the frame's work and the drawing.
    void Wake();
    void Sleep();

    bool playOnStart = false;
    bool loop = false;
    float duration = 0;          // seconds; with none, a stream runs until it is stopped
    int burst = 0;               // particles at the start of each round
    float rateOverDistance = 0;  // particles for each unit that the object moves
    float prewarm = 0;           // seconds that have already passed when it starts
    int maxParticles = 300;
    bool worldSpace = true;  // otherwise particles ride with the object, and take its scale

    std::vector<Particle> particles;
    bool isPlaying = false;
    bool isAwake = false;
    bool isBurstDue = false;
    float playedTime = 0;
    float owedParticles = 0;
    Vec2 lastPosition{0};
};

}  // namespace ringlets
