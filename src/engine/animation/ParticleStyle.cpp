/*
 * Turns the ranges of a style into single particles and works out how each one moves and looks.
 * `Spawn` makes all the random draws, `Move` alone changes a particle afterwards, and `ColorOf`
 * and `MatrixOf` derive its look afresh from its age. Both of those divide by `life`.
 */
#include "engine/animation/ParticleStyle.h"

#include "engine/animation/Pose.h"

namespace ringlets {

namespace {

// One sway to and fro takes 2π / 4, about 1.6 seconds.
constexpr float kSwayRate = 4;  // radians a second

}  // namespace

void ParticleStyle::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("palette", palette);
    fields("life", life);
    fields("size", size);
    fields("speed", speed);
    fields("direction", direction);
    fields("spread", spread);
    fields("radius", radius);
    fields("box", box);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("flutter", flutter);
    fields("pointsForward", pointsForward);
    fields("fadeIn", fadeIn);
    fields("fadeOut", fadeOut);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
}

// Needs at least one sprite to pick from, which `ParticleSystem::EmitAt` checks first. `age` is
// left out of the initializer and so starts at 0.
Particle ParticleStyle::Spawn(RandomGenerator& random) const {
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const auto pick = [&random](const auto& list) { return random.Range(0, static_cast<int>(list.size())); };
    const Vec2 inBox = box * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    // Half the fan lies on either side: a direction of 90 with a spread of 60 gives 60 to 120
    // degrees.
    const float heading = direction + spread * draw({-0.5f, 0.5f});
    return {.position = inBox + random.InsideUnitCircle() * radius,
            .velocity = Rotated({draw(speed), 0}, heading),
            .life = draw(life),
            .size = draw(size),
            .angle = draw(rotation),
            .spin = draw(spin),
            .phase = draw({0, 2 * kPi}),
            .color = palette.empty() ? kWhite : palette[pick(palette)],
            .sprite = pick(sprites)};
}

void ParticleStyle::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing slows the particle without ever turning it round, however long the step: a drag of
    // 2 over 0.05 seconds divides by 1.1.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    // Sway shifts the position and not the velocity, so drag does not damp it and `pointsForward`
    // does not follow it.
    if (sway != 0)
        particle.position.x += sway * std::sin(particle.phase + particle.age * kSwayRate) * seconds;
    particle.angle += particle.spin * seconds;
}

Color ParticleStyle::ColorOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    Color color = particle.color * colorOverLife.Evaluate(lived);
    if (lived < fadeIn) color.a *= lived / fadeIn;
    // With `fadeOut` at 0.3, a particle that has lived 0.85 of its life keeps half its alpha.
    // Where both fades overlap they multiply.
    if (1 - lived < fadeOut) color.a *= (1 - lived) / fadeOut;
    return color;
}

Mat4 ParticleStyle::MatrixOf(const Particle& particle) const {
    const Rect& drawn = sprites[particle.sprite]->rect;
    // One scale for both axes keeps the proportions: a size of 0.5 for a 100 by 50 sprite gives
    // 0.005.
    Placement placement{particle.position, particle.angle,
                        Vec2{particle.size / std::max(drawn.width, drawn.height)}};
    if (pointsForward) placement.rotation += SignedAngle({0, 1}, particle.velocity);
    if (!sizeOverLife.IsEmpty()) placement.scale *= sizeOverLife.Evaluate(particle.age / particle.life);
    // The height shrinks to nothing and goes negative, which shows the sprite upside down, as if
    // it tumbled. A flutter of 0.5 takes two seconds for a turn.
    if (flutter != 0) placement.scale.y *= std::cos(particle.phase + particle.age * flutter * 2 * kPi);
    return placement.Matrix();
}

}  // namespace ringlets
