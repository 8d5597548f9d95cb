/*
 * Turns the movement of a finger into scrolling. TouchBegan takes hold of a finger, DragObject
 * moves the background and notes a velocity, and TouchEnded hands that velocity to OnUpdate, which
 * slows it frame by frame. Both ways of moving keep to the heights found by SetLimits and go
 * through MoveToHeight, which does nothing during a transition.
 */
#include "game/scenes/choice/NavigableBackgroundMenu.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SceneManager.h"

namespace ringlets {

namespace {
constexpr float MinVel = 0.05f, MaxVel = 5;  // units a second
constexpr float kSpeedKeptEachFrame = 0.95f;
constexpr float kLimitsDelay = 0.05f;  // seconds, for the camera to be fitted first
}  // namespace

void NavigableBackgroundMenu::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("_BeginPosToTop", _beginPosToTop);
}

void NavigableBackgroundMenu::OnFirstFrame() {
    TouchObject2D::OnFirstFrame();
    After(kLimitsDelay, [this] { SetLimits(); });
}

void NavigableBackgroundMenu::SetLimits() {
    const Bounds bounds = GetComponent<BoxCollider2D>()->WorldBounds();
    const Vec3 position = Owner().Position();
    // At the highest position the lower edge lies on the screen's bottom: with a view from -5 to 5
    // and a background from -15 to 15 placed at 0, that is -5 + 15 + 0 = 10.
    const Vec3 highest = mainCamera()->ViewportToWorldPoint({0, 0, 0}) - bounds.min + position;
    const Vec3 lowest = mainCamera()->ViewportToWorldPoint({1, 1, 0}) - bounds.max + position;
    minX = lowest.x;
    minY = lowest.y;
    maxX = highest.x;
    maxY = highest.y;
    // At minY the upper edge meets the top of the screen.
    if (_beginPosToTop) Owner().SetPosition2D({position.x, minY});
}

void NavigableBackgroundMenu::OnFocus(bool hasFocus) {
    // A lift may have been missed without focus, and a finger still held here would block each new
    // touch.
    if (hasFocus) tracked.reset();
}

bool NavigableBackgroundMenu::TouchBegan(const MyTouch& t) {
    if (tracked || !TouchObject2D::TouchBegan(t)) return false;
    tracked = {t, t.position};
    return true;
}

void NavigableBackgroundMenu::DragObject(const MyTouch& t) {
    if (!IsTracked(t) || t.position == tracked->lastScreenPosition) return;
    tracked->lastScreenPosition = t.position;
    isUnderInertia = false;
    // The whole drag, taken as a second's worth, is the speed at which it will coast.
    velocityDir = WorldPoint(t) - WorldPoint(tracked->touch);
    MoveToHeight(std::max(minY, std::min(initialObjectPosition.y + velocityDir.y, maxY)));
}

void NavigableBackgroundMenu::TouchEnded(const MyTouch& t) {
    if (!IsTracked(t)) return;
    tracked.reset();
    isUnderInertia = true;
}

void NavigableBackgroundMenu::OnUpdate() {
    const float speed = glm::length(velocityDir);
    if (!isEnable() || !isUnderInertia || speed <= MinVel) return;
    // A speed of 10 is cut to 5 and then to 4.75; the test above has already ruled out a division
    // by zero.
    velocityDir *= std::min(MaxVel / speed, 1.0f) * kSpeedKeptEachFrame;
    const Vec2 next = Owner().Position2D() + velocityDir * DeltaTime();
    if (next.x >= minX && next.x <= maxX && next.y >= minY && next.y <= maxY) MoveToHeight(next.y);
}

void NavigableBackgroundMenu::MoveToHeight(float y) {
    if (!SceneManager::Instance()->TransitionActive()) Owner().SetPosition2D({Owner().Position().x, y});
}

}  // namespace ringlets
