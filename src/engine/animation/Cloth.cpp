/*
 * Simulates a hanging sheet as a grid of points in the object's own plane, stored row by row from
 * the pinned top edge. Advance cuts the frame into fixed steps; each one lets the cloth lag behind
 * the object's move, applies gravity and breeze, and pulls stretched threads back. Submit copies
 * the points into the vertices and shades them by how tightly the columns are gathered.
 */
#include "engine/animation/Cloth.h"

#include "engine/animation/PhaseList.h"
#include "engine/core/Clock.h"

namespace ringlets {

namespace {

constexpr float kStep = 1.0f / 120;      // seconds
constexpr float kJumpHeights = 0.4f;     // a longer move in one frame is a placing, not a slide
constexpr float kBreezeRate = 2.2f;      // radians a second
constexpr float kFoldCount = 3.5f;       // across the width
constexpr float kFoldUnevenness = 0.3f;  // how much more some folds lag than others
constexpr float kMaxStretch = 1.3f;      // between neighbouring columns
constexpr float kPullHandedUp = 0.9f;
constexpr float kDarkestFold = 0.6f;

}  // namespace

void Cloth::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("tiles", tiles);
    fields("columns", columns);
    fields("rows", rows);
    fields("gravity", gravity);
    fields("damping", damping);
    fields("inertia", inertia);
    fields("breeze", breeze);
}

void Cloth::OnEnable() {
    // RestOf and HoldThreads divide by columns - 1 and rows - 1, and Weave reads the sprite.
    if (!sprite || columns < 2 || rows < 2) throw Error{"a cloth needs a sprite, two columns and two rows"};
    Renderer::OnEnable();
    Weave();
    // Without this, a move made while the cloth was disabled would count as a slide in the first
    // frame.
    lastPosition = Owner().Position();
    PhaseList<Cloth>::Add(*this);
}

Rect Cloth::Area() const {
    return size == Vec2{0} && sprite ? sprite->quad : Rect::Between(size / -2.0f, size / 2.0f);
}

Bounds Cloth::LocalBounds() const {
    return {{Area().Min(), 0}, {Area().Max(), 0}};
}

Vec2 Cloth::RestOf(int column, int row) const {
    // Row 0 must be the top while y grows upwards, hence the flip: with 14 rows, row 0 lies at
    // 13/13 of the height and row 13 at 0.
    return Area().Min() + Area().Size() * Vec2{column, rows - 1 - row} / Vec2{columns - 1, rows - 1};
}

void Cloth::Weave() {
    points.clear();
    vertices.clear();
    triangles.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 rest = RestOf(column, row);
            const int i = row * columns + column;
            points.push_back({rest, rest});
            const Vec2 across = Vec2{tiles, 1} * (rest - Area().Min()) / Area().Size();
            vertices.push_back({.uv = sprite->uv.Min() + sprite->uv.Size() * across});
            if (row > 0 && column > 0) {
                // Each point off the top row and left column closes the cell above and to its
                // left. With 24 columns, point 25 adds (25, 24, 1) and (24, 0, 1).
                triangles.insert(triangles.end(),
                                 {i, i - 1, i - columns, i - 1, i - columns - 1, i - columns});
            }
        }
    }
}

bool Cloth::Advance() {
    const Vec3 position = Owner().Position();
    const Vec2 move = Owner().InverseTransformVector(position - std::exchange(lastPosition, position));
    owedTime += DeltaTime();
    // A frame of 0.02 seconds is 2.4 steps: two are run and the rest is owed to the next frame, so
    // the swing does not depend on the frame rate.
    const int steps = ToInt(owedTime / kStep);
    owedTime -= static_cast<float>(steps) * kStep;
    // Points are stored relative to the object, so after a longer move the cloth simply goes along
    // in its present shape.
    const bool isSlide = glm::length(move) < kJumpHeights * Area().height;
    for (int i = 0; i < steps; ++i) {
        if (isSlide) LagBehind(move / static_cast<float>(steps));
        Step();
    }
    return true;
}

void Cloth::LagBehind(Vec2 move) {
    // Starting at `columns` skips the top row, which stays fixed to the object.
    for (int i = columns; i < std::ssize(points); ++i) {
        const float across = static_cast<float>(i % columns) / static_cast<float>(columns);
        const Vec2 lag = move * inertia * (1 + kFoldUnevenness * std::sin(across * kFoldCount * 2 * kPi));
        points[i].position -= lag;
        // Moving both positions alike shifts the point without giving it any speed.
        points[i].previous -= lag;
    }
}

void Cloth::Step() {
    time += kStep;
    // Gravity and breeze are in heights, so a large cloth swings like a small one. At a height of
    // 2, a gravity of 4 adds 8 / 14400 units a step.
    const float scale = Area().height * kStep * kStep;
    for (int i = columns; i < std::ssize(points); ++i) {
        Point& point = points[i];
        // Speed is the distance covered in the last step. Dividing, not subtracting, means that
        // strong damping can never turn it round.
        const Vec2 velocity = (point.position - point.previous) / (1 + damping * kStep);
        const float gust = std::sin(time * kBreezeRate + point.position.x / Area().width * kFoldCount * kPi);
        point.previous = point.position;
        point.position += velocity + Vec2{breeze * gust, -gravity} * scale;
    }
    HoldThreads();
}

void Cloth::HoldThreads() {
    const Vec2 cell = Area().Size() / Vec2{columns - 1, rows - 1};
    // Going down row by row, the point above has finished moving in this pass before the next one
    // is hung from it.
    for (int i = columns; i < std::ssize(points); ++i) {
        Vec2& here = points[i].position;
        if (i % columns > 0) {
            Vec2& left = points[i - 1].position;
            // Zero while the columns are near enough. With cells 0.1 wide they may be 0.13 apart,
            // so a gap of 0.15 moves each by 0.01. Nothing keeps them from drawing closer, which
            // lets folds form.
            const Vec2 slack = here - MoveTowards(left, here, cell.x * kMaxStretch);
            left += slack / 2.0f;
            here -= slack / 2.0f;
        }
        // Only the lower end of a thread gives way, so one pass leaves no stretch. Handing the pull
        // back to the upper end as speed keeps the lower rows from whipping.
        Point& above = points[i - columns];
        const Vec2 held = MoveTowards(above.position, here, cell.y);
        // Row 1 hangs from the fixed top row, which takes no speed.
        if (i >= 2 * columns) above.previous += (held - here) * kPullHandedUp;
        here = held;
    }
}

float Cloth::Brightness(int column, int row) const {
    // At the edges the point stands in for its missing neighbour. The rest distance uses the same
    // two columns, so the spread at rest is still 1.
    const int left = std::max(column - 1, 0);
    const int right = std::min(column + 1, columns - 1);
    const float spread =
        (PointAt(right, row).x - PointAt(left, row).x) / (RestOf(right, row).x - RestOf(left, row).x);
    // Columns at half their rest distance give 0.6 + 0.4 * 0.5 = 0.8 of the colour.
    return Lerp(kDarkestFold, 1.0f, spread);
}

void Cloth::Submit(DrawList& list) {
    for (int i = 0; i < std::ssize(points); ++i) {
        vertices[i].position = points[i].position;
        // The fold darkens the colour alone; alpha is put back.
        vertices[i].color = (color * Brightness(i % columns, i / columns)).WithAlpha(color.a).ToBytes();
    }
    list.AddTriangles(sprite->texture.get(), vertices, triangles);
}

}  // namespace ringlets
