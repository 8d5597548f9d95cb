/*
 * Runs one emitter from start to sleep. `StartEmitting` or `EmitAt` wakes it, which joins it to
 * the renderer and to its `PhaseList`; from then on `Advance` simulates each frame and `Submit`
 * draws what is left alive. `isPlaying` covers emission only, while `isAwake` lasts until the
 * remaining particles are gone too.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/PhaseList.h"
#include "engine/core/Clock.h"

namespace ringlets {

namespace {

// A prewarm of 1 second is simulated in about twenty such steps.
constexpr float kPrewarmStep = 0.05f;  // seconds

/// Apart from the game's generator, so that a change of decoration leaves a replay as it was.
struct ParticleRandom : RandomGenerator {};

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    style.Describe(fields);
    fields("startColor", startColor);
    fields("playOnStart", playOnStart);
    fields("loop", loop);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("prewarm", prewarm);
    fields("maxParticles", maxParticles);
    fields("worldSpace", worldSpace);
    fields.Method("Play", this, &ParticleSystem::Play);
    fields.Method("Stop", this, &ParticleSystem::Stop);
    fields.Method("Emit", this, &ParticleSystem::Emit);
}

// `Renderer::OnEnable` is not called here but in `Wake`, so an idle system is not drawn.
void ParticleSystem::OnEnable() {
    if (playOnStart) StartEmitting();
}

void ParticleSystem::OnDisable() {
    isPlaying = false;
    particles.clear();
    Sleep();
}

void ParticleSystem::Wake() {
    // `EmitAt` calls this every time, so only the first call after a sleep may register.
    if (std::exchange(isAwake, true)) return;
    Renderer::OnEnable();
    PhaseList<ParticleSystem>::Add(*this);
}

void ParticleSystem::Sleep() {
    // The `PhaseList` entry is not removed here; it goes when `Advance` answers false or the
    // component is no longer live.
    if (std::exchange(isAwake, false)) Renderer::OnDisable();
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    // Only the flag drops. `Advance` puts the system to sleep once its last particle has died.
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->isPlaying = false;
}

// Emission is not stopped, so a playing system fills up again.
void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::StartEmitting() {
    if (isPlaying || !IsLive()) return;
    isPlaying = isBurstDue = true;
    playedTime = owedParticles = 0;
    // Without this, the way from where it last emitted would count as distance travelled and
    // release a stream.
    lastPosition = Owner().Position2D();
    Wake();
    // `isPlaying` must be set by now, or these steps would emit nothing. They include the first
    // burst and use up `duration`.
    for (float time = 0; time < prewarm; time += kPrewarmStep) Simulate(kPrewarmStep);
}

bool ParticleSystem::Advance() {
    Simulate(DeltaTime());
    if (!isPlaying && particles.empty()) Sleep();
    return isAwake;
}

void ParticleSystem::Simulate(float seconds) {
    // The old particles move and expire first, which makes room under `maxParticles` and leaves
    // new ones where they were spawned for this step.
    for (Particle& particle : particles) style.Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isPlaying) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(isBurstDue, false)) Emit(burst);

    // A stream is spread along the way that the object came, so that a quick finger leaves no gaps.
    const Vec2 position = Owner().Position2D();
    const Vec2 from = std::exchange(lastPosition, position);
    // Fractions carry over: at a rate of 50, a step of 0.05 seconds owes 2.5 and emits 2, and the
    // next owes 3.
    owedParticles += rate * seconds + rateOverDistance * Distance2D(from, position);
    const int count = std::min(ToInt(owedParticles), maxParticles);
    // Only the fraction is kept, so whole particles cut off by `maxParticles` are dropped and not
    // emitted later.
    owedParticles -= std::floor(owedParticles);
    // Four particles land at 0, 1/4, 1/2 and 3/4 of the way back. `from` itself is left out, as it
    // was the previous step's starting point.
    for (int i = 0; i < count; ++i)
        EmitAt(Lerp(position, from, static_cast<float>(i) / static_cast<float>(count)), 1);

    playedTime += seconds;
    // A system with no duration, loop or rate has only its burst, and so ends in the step that
    // emits it.
    const bool isEndlessStream = duration <= 0 && (loop || rate > 0 || rateOverDistance > 0);
    if (playedTime < duration || isEndlessStream) return;
    // A loop begins its next round with another burst; otherwise emission ends here.
    isPlaying = isBurstDue = loop;
    playedTime = 0;
}

void ParticleSystem::EmitAt(Vec2 worldPosition, int count) {
    if (!IsLive() || style.sprites.empty()) return;
    const Vec2 origin = worldSpace ? worldPosition : Vec2{Owner().InverseTransformPoint({worldPosition, 0})};
    // In world space the object's angle is applied once, at birth. Otherwise `Submit` applies the
    // object's whole matrix every frame, and turning here would count it twice.
    const float turn = worldSpace ? Owner().Angle() : 0;
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Particle& particle = particles.emplace_back(style.Spawn(AppState<ParticleRandom>()));
        particle.position = origin + Rotated(particle.position, turn);
        particle.velocity = Rotated(particle.velocity, turn);
        particle.color = particle.color * startColor;
    }
    // Needed because `Emit` also works on a system that is not playing, whose particles must still
    // move and be drawn.
    Wake();
}

void ParticleSystem::Submit(DrawList& list) {
    const Mat4 space = worldSpace ? Mat4{1} : Owner().WorldMatrix();
    for (const Particle& particle : particles) {
        // The right-hand matrix acts first: sprite to particle, then particle to world.
        list.SetTransform(space * style.MatrixOf(particle));
        list.AddSprite(*style.sprites[particle.sprite], style.ColorOf(particle));
    }
}

}  // namespace ringlets
