#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace ringlets {

struct Particle {
    Vec2 position, velocity;
    float age, life;  // seconds
    float size;
    float angle, spin;  // degrees, and degrees a second
    float phase;        // radians; keeps neighbours from swaying in step
    Color color;
    int sprite;
};

/// How the particles of one effect start, move and look. A `Vec2` here is a range to draw from.
struct ParticleStyle {
    void Describe(Fields& fields);

    /// A new particle, in the emitter's own plane.
    Particle Spawn(RandomGenerator& random) const;
    void Move(Particle& particle, float seconds) const;
    Color ColorOf(const Particle& particle) const;
    /// From its sprite to where the particle is shown.
    Mat4 MatrixOf(const Particle& particle) const;

    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> palette;

    Vec2 life{1};          // seconds
    Vec2 size{0.5f};       // units, of the sprite's longer side
    Vec2 speed{0};         // units a second
    float direction = 90;  // degrees
    float spread = 360;    // degrees, the whole fan
    float radius = 0;      // of the disc they start in
    Vec2 box{0};           // width and height of the rectangle they start in
    Vec2 rotation{0};      // degrees
    Vec2 spin{0};          // degrees a second

    float gravity = 0;           // units a second squared, downwards
    float drag = 0;              // per second
    float sway = 0;              // units a second, from side to side
    float flutter = 0;           // turns a second, like falling paper
    bool pointsForward = false;  // the sprite's top leads

    float fadeIn = 0;  // fractions of the life
    float fadeOut = 0.3f;
    Curve sizeOverLife;
    Gradient colorOverLife;
};

}  // namespace ringlets
