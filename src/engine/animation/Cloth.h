#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace ringlets {

/// A picture that hangs by its top edge like a curtain: it trails and swings when its object moves,
/// and darkens where it gathers. Enabling it lets it hang still again.
class Cloth final : public Renderer {
public:
    static constexpr FramePhase kPhase = FramePhase::Following;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    bool Advance();
    /// Of the cloth at rest.
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    /// Where a point of the weave is now, in the object's plane. Row 0 is the top.
    Vec2 PointAt(int column, int row) const { return points.at(row * columns + column).position; }

    Color color = kWhite;

private:
    struct Point {
        Vec2 position{0}, previous{0};
    };

    Rect Area() const;
    Vec2 RestOf(int column, int row) const;
    void Weave();
    void LagBehind(Vec2 move);
    void Step();
    void HoldThreads();
    float Brightness(int column, int row) const;

    std::shared_ptr<Sprite> sprite;
    Vec2 size{0};     // units, around the object; the sprite's own rectangle when zero
    float tiles = 1;  // times that a repeating texture goes across
    int columns = 24;
    int rows = 14;
    float gravity = 4;     // heights a second squared
    float damping = 2.5f;  // per second
    float inertia = 0.5f;  // the part of the object's move that the cloth does not follow at once
    float breeze = 0.06f;  // heights a second squared

    std::vector<Point> points;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    Vec3 lastPosition{0};
    float time = 0;
    float owedTime = 0;
};

}  // namespace ringlets
