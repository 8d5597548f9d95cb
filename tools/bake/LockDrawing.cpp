/*
 * Draws one lock of hair as an SVG group that runs from its root at x = 0 to the right, about y =
 * 0. A leaf is computed as a spine of ribs, which Outline and Sliver turn into polygons for its
 * body, shadows and shine. Ringlets and coils are a plain core covered with scaled copies of a
 * piece. The group only names its filter, pieces and classes, so the document around it has to
 * define them.
 */
#include "LockDrawing.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ringlets::bake {

namespace {

constexpr float kMargin = 7;  // keeps outline and halo inside the picture
// The furthest that a lock may stray from the picture's middle line.
constexpr float kReach = kLockHeight / 2.0f - kMargin;
constexpr float kRootGirth = 13;
constexpr float kRootLength = 80;
constexpr float kSpineStep = 3;

/// A point of a lock's middle line, with half the lock's width there.
struct Rib {
    Vec2 center;
    float girth;
    Vec2 side{0, 1};  // the direction across the lock

    Vec2 Across() const { return side * girth; }
};
using Spine = std::vector<Rib>;

template <class... Values>
std::string Print(const char* format, Values... values) {
    // Longer text is cut off after 159 characters.
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Polygon(std::string_view style, const std::vector<Vec2>& points) {
    std::string svg = "<polygon class=\"" + std::string{style} + "\" points=\"";
    for (const Vec2 point : points) svg += Print("%.1f,%.1f ", point.x, point.y);
    return svg + "\"/>";
}

std::string Outline(std::string_view style, const Spine& spine) {
    std::vector<Vec2> points(spine.size() * 2);
    // The points run out along one edge and back along the other, so that they form a ring: of
    // three ribs, the first fills places 0 and 5.
    for (std::size_t i = 0; i < spine.size(); ++i) {
        points[i] = spine[i].center - spine[i].Across();
        points[points.size() - 1 - i] = spine[i].center + spine[i].Across();
    }
    return Polygon(style, points);
}

/// A band pointed at both ends. `from` and `to` are shares of the spine; `side` is where its outer
/// edge runs, -1..1 across the lock, and `depth` how far it swells from there.
std::string Sliver(std::string_view style, const Spine& spine, float from, float to, float side,
                   float depth) {
    // On a spine of 101 ribs, the shares 0.25 to 0.75 start at rib 25 and take 51. The sine is
    // zero at the first and the last of them, which makes the points; a negative `depth` swells
    // the other way.
    const auto first = static_cast<std::size_t>(from * static_cast<float>(spine.size() - 1));
    const auto count = static_cast<std::size_t>((to - from) * static_cast<float>(spine.size() - 1)) + 1;
    std::vector<Vec2> points(count * 2);
    for (std::size_t k = 0; k < count; ++k) {
        const float swell = depth * std::sin(kPi * static_cast<float>(k) / static_cast<float>(count - 1));
        const Vec2 across = spine[first + k].Across();
        points[k] = spine[first + k].center + across * side;
        points[points.size() - 1 - k] = spine[first + k].center + across * (side + swell);
    }
    return Polygon(style, points);
}

/// Swells from the narrow root that all locks share.
float FromRoot(float x, float girth) {
    // Starts at 13 and has the full girth from x = 80 on. For a girth of 50, x = 40 gives about
    // 39, as the sine rises fast at first.
    return Lerp(kRootGirth, girth, std::sin(Clamp01(x / kRootLength) * kPi / 2));
}

/// The curl that ends a leaf. It starts at its lowest point, heading right.
Spine Spiral(const LockShape& shape) {
    constexpr float kFullTurns = 1.25f, kShrinkPerTurn = 0.66f;
    // The middle line keeps a girth's distance from `outer`, so that the curl's widest edge still
    // fits the picture.
    const float outer = Lerp(0.65f, 1.0f, shape.spiral) * kReach;
    const float girth = 20 * std::sqrt(shape.spiral);
    const float radius = outer - girth;
    const float turns = kFullTurns * shape.spiral;
    // A low exponent keeps the curl thick almost to its end: nine tenths along, 0.22 leaves 60 %
    // of the girth, 0.8 only 16 %.
    const float bluntness = Lerp(0.8f, 0.22f, shape.spiral);
    const Vec2 center{shape.length - kMargin - Lerp(0.0f, outer, shape.spiral * 5), 0};
    const int steps = 2 + ToInt(turns * 56);
    Spine spine;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = 2 * kPi * turns * t;
        const float r = radius * (1 - kShrinkPerTurn * turns * t);
        const Vec2 outward{std::sin(angle), std::cos(angle)};
        spine.push_back({center + outward * r, girth * std::pow(1 - t, bluntness), outward});
    }
    return spine;
}

Spine LeafSpine(const LockShape& shape) {
    constexpr float kRunIn = 120;  // over which the wave gives way to the spiral
    // Without a spiral the lock ends in a single rib of no width, its pointed tip.
    const Spine spiral = shape.spiral > 0 ? Spiral(shape) : Spine{{{shape.length - kMargin, 0}, 0}};
    const Rib end = spiral.front();
    Spine spine;
    // Stops half a step early, so that no rib falls almost onto the first one of the end.
    for (float x = 0; x < end.center.x - kSpineStep / 2; x += kSpineStep) {
        const float left = end.center.x - x;
        const float swing = shape.wave * std::cos(2 * kPi * (left / shape.pitch + shape.phase));
        // Moves the wave over to the curl's height as the end comes near. This is complete only
        // from a spiral of 1/3 on; one of 0.2 gets 0.6 of the way, which is why weaker curls are
        // lifted to the wave below.
        const float settled = SmoothStep(1 - left / kRunIn) * Clamp01(shape.spiral * 3);
        // The wave also fades in from the root, so that the lock starts on the middle line.
        const float y = Lerp(swing * SmoothStep(x / kRunIn), end.center.y, settled);
        // Tapers late: halfway between a quarter of the lock and its end, 0.5 squared is 0.25, so
        // only a quarter of the change in girth is done.
        const float taper = std::pow(InverseLerp(0.25f, 1, x / end.center.x), 2.0f);
        spine.push_back({{x, y}, Lerp(FromRoot(x, shape.girth), end.girth, taper)});
    }
    if (shape.spiral < 1 / 3.0f) {
        // A slight flick starts wherever the wave ends.
        const float lift = spine.back().center.y - end.center.y;
        for (const Rib& rib : spiral) spine.push_back({rib.center + Vec2{0, lift}, rib.girth, rib.side});
    } else {
        spine.insert(spine.end(), spiral.begin(), spiral.end());
    }
    return spine;
}

std::string DrawLeaf(const LockShape& shape) {
    const Spine spine = LeafSpine(shape);
    // Slides the inner lines along the lock, so that locks of different phase do not look alike.
    const float shift = shape.phase * 0.3f;
    // The fill hides the outline where the curl touches itself, so its groove is drawn again.
    const float curlShare =
        shape.spiral > 0.5f ? static_cast<float>(Spiral(shape).size() + 14) / static_cast<float>(spine.size())
                            : 0;
    // Covers the curl's ribs and 14 before them. In the curl `side` points away from its centre,
    // so -1.05 runs just beyond the inner edge.
    const std::string groove =
        curlShare > 0 ? Sliver("groove", spine, 1 - curlShare, 1, -1.05f, 0.4f * shape.spiral) : "";
    // SVG paints in order, so the body must come first and the bands on top. As the spiral grows,
    // the last shine moves over to the other side of the lock.
    return Outline("body", spine) + groove +
           Sliver("underside", spine, 0.08f, 0.97f - 0.3f * shape.spiral, 0.93f, -0.5f) +
           Sliver("parting", spine, 0.08f + shift, 0.72f - 0.25f * shape.spiral, -0.2f, 0.11f) +
           Sliver("parting", spine, 0.36f - shift, 0.92f - 0.35f * shape.spiral, 0.2f, 0.13f) +
           Sliver("shine", spine, 0.16f + shift, 0.5f + shift, -0.68f, 0.28f) +
           Sliver("shine", spine, 0.62f + shift, 0.86f, Lerp(-0.55f, 0.7f, shape.spiral),
                  Lerp(0.3f, -0.36f, shape.spiral));
}

std::string Piece(const char* name, Vec2 at, float scale) {
    return Print("<use href=\"#%s\" transform=\"translate(%.1f %.1f) scale(%.3f)\"/>", name, at.x, at.y,
                 scale);
}

/// The plain stem that turns and puffs sit on.
std::string Core(float length, float girth) {
    Spine spine;
    for (float x = 0; x < length; x += kSpineStep) spine.push_back({{x, 0}, FromRoot(x, girth)});
    return Outline("core", spine);
}

std::string DrawRinglet(const LockShape& shape) {
    constexpr float kTurnGirth = 50, kFlickLength = 76;
    const float last = shape.length - kMargin - kFlickLength;
    std::string svg = Core(last, shape.girth * 0.6f) + Piece("flick", {shape.length - kMargin - 4, 0}, 1);
    // Goes from the tip to the root, so that each turn lies over the one beyond it. The phase
    // widens the spacing: a pitch of 40 with a phase of 0.5 steps by 48.
    for (float x = last; x > shape.pitch * 0.8f; x -= shape.pitch * (1 + shape.phase * 0.4f)) {
        // Turns narrow mainly near the tip: the cube takes off 3.5 % halfway along and 28 % at the
        // last one.
        const float girth = FromRoot(x * 0.7f, shape.girth) * Lerp(1.0f, 0.72f, std::pow(x / last, 3.0f));
        svg += Piece("turn", {x, 0}, girth / kTurnGirth);
    }
    return svg;
}

std::string DrawCoil(const LockShape& shape) {
    constexpr float kPuffGirth = 50, kPuffShare = 0.56f;
    // Leaves room for the last puff's radius, so that it ends right at the margin.
    const float last = shape.length - kMargin - shape.girth * kPuffShare;
    std::string svg =
        Core(last, shape.girth * 0.5f) + Piece("puff", {last, 0}, shape.girth * kPuffShare / kPuffGirth);
    float side = 1;
    for (float x = last - shape.pitch * 0.7f; x > shape.pitch * 0.7f; x -= shape.pitch * 0.6f, side = -side) {
        const float girth = FromRoot(x * 0.8f, shape.girth);
        const float radius = girth * kPuffShare * (1 + 0.1f * std::sin(x * 0.11f + shape.phase * 20));
        // Puffs switch sides and sit so that their outer edge meets the lock's girth, whatever
        // their size: with a girth of 50 and a radius of 28 the centre lies 22 off the middle.
        svg += Piece("puff", {x, side * (girth - radius)}, radius / kPuffGirth);
    }
    return svg;
}

}  // namespace

std::string DrawLock(const LockShape& shape) {
    // Any kind but Leaf and Ringlet is drawn as a coil, so a new kind needs a branch here.
    const std::string body = shape.kind == LockShape::Kind::Leaf      ? DrawLeaf(shape)
                             : shape.kind == LockShape::Kind::Ringlet ? DrawRinglet(shape)
                                                                      : DrawCoil(shape);
    return R"svg(<g filter="url(#halo)" stroke-linejoin="round" stroke-linecap="round">)svg" + body + "</g>";
}

}  // namespace ringlets::bake
