/*
 * Turns events that arrive at any moment into a snapshot that changes only in `BeginFrame`. Key,
 * text, pointer and scroll events gather in the pending members, which `BeginFrame` copies or
 * empties into the visible ones. Finger events queue as reports, which `UpdateTouches` plays back
 * in order through `Apply`; a report that comes too early for its finger stays queued for the next
 * frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"

namespace ringlets {

namespace {

constexpr double kRepeatedTapTime = 0.4;    // seconds
constexpr float kRepeatedTapDistance = 48;  // pixels

}  // namespace

void Input::FingerDown(int fingerId, Vec2 position) {
    reports.push_back({fingerId, TouchPhase::Began, position});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    reports.push_back({fingerId, TouchPhase::Moved, position});
}
void Input::FingerUp(int fingerId) {
    reports.push_back({fingerId, TouchPhase::Ended});
}
void Input::FingerCancel(int fingerId) {
    reports.push_back({fingerId, TouchPhase::Canceled});
}
void Input::FingerVanish(int fingerId) {
    reports.push_back({fingerId, std::nullopt});
}

// Reports still waiting are dropped, so a finger that had not begun yet never shows. Those in
// `touches` show as canceled in the next frame.
void Input::CancelAllFingers() {
    reports.clear();
    for (const Touch& touch : touches) FingerCancel(touch.fingerId);
}

void Input::KeyDown(KeyCode key) {
    // Only a change from up to down counts as a press, so key repeats add none. A key struck and
    // let go between two frames shows as pressed and released, but not held.
    if (!Has(pendingHeld, key)) Set(pendingPressed, key, true);
    Set(pendingHeld, key, true);
}

void Input::KeyUp(KeyCode key) {
    if (Has(pendingHeld, key)) Set(pendingReleased, key, true);
    Set(pendingHeld, key, false);
}

void Input::BeginFrame() {
    UpdateTouches();
    // A finger on the screen overrides what `MovePointer` reported, and the pointer stays there
    // after it lifts.
    if (!touches.empty()) pendingPointer = touches.front().position;
    pointerPosition = pendingPointer;
    scrollDelta = std::exchange(pendingScroll, Vec2{0});
    typedText = std::exchange(pendingText, {});
    held = pendingHeld;
    pressed = std::exchange(pendingPressed, {});
    released = std::exchange(pendingReleased, {});
}

bool Input::Has(const Keys& keys, KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // A code outside the set reads as up and is ignored by `Set`; a negative one becomes a huge
    // index and fails the same test.
    return index < keys.size() && keys[index];
}

void Input::Set(Keys& keys, KeyCode key, bool value) {
    const auto index = static_cast<std::size_t>(key);
    if (index < keys.size()) keys[index] = value;
}

void Input::UpdateTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2{0};
    }
    // The queue is emptied before the loop, so putting a report back does not disturb it. For a
    // quick tap, down shows in this frame and up in the next.
    for (const FingerReport& report : std::exchange(reports, {})) {
        if (!Apply(report)) reports.push_back(report);
    }
}

/// False when the finger has already begun or ended in this frame, so that the report must wait.
bool Input::Apply(const FingerReport& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began) {
            touches.push_back(
                {report.fingerId, report.position, Vec2{0}, TouchPhase::Began, CountTap(report.position)});
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (!report.phase) {
        touches.erase(touch);
    } else if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        touch->phase = *report.phase;
    } else if (report.position != touch->position) {
        // Several moves in one frame add up: from 0 to 3 and on to 5 gives a delta of 5. A second
        // begin of a finger already down lands here as well.
        touch->phase = TouchPhase::Moved;
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

int Input::CountTap(Vec2 position) {
    const double now = TheClock().RealTime();
    const bool isRepeated = now - lastTap.time <= kRepeatedTapTime &&
                            Distance2D(position, lastTap.position) <= kRepeatedTapDistance;
    lastTap = {position, now, isRepeated ? lastTap.count + 1 : 1};
    return lastTap.count;
}

}  // namespace ringlets
