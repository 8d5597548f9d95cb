#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Math.h"

namespace ringlets {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 0;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Keys that type a character have that character's lower-case ASCII code.
enum class KeyCode {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    MouseLeft = 323,
    MouseRight = 324,
    MouseMiddle = 325,
    JoystickButton0 = 330,  // buttons up to 19 follow
};

/// What fingers, keys and the mouse did, as a snapshot that stands still for a frame.
class Input {
public:
    /// Every finger on the screen, oldest first. A finger begins for exactly one frame, and ends in a
    /// later one, during which it is still listed; one that vanishes is just gone. The left mouse button
    /// is a finger too.
    const std::vector<Touch>& Touches() const { return touches; }
    /// Where the mouse or the oldest finger last was.
    Vec2 PointerPosition() const { return pointerPosition; }
    Vec2 ScrollDelta() const { return scrollDelta; }

    bool IsKeyHeld(KeyCode key) const { return Has(held, key); }
    bool WasKeyPressed(KeyCode key) const { return Has(pressed, key); }
    bool WasKeyReleased(KeyCode key) const { return Has(released, key); }
    bool IsAnyKeyHeld() const { return held.any(); }
    bool WasAnyKeyPressed() const { return pressed.any(); }

    /// What was typed since the last frame, as UTF-8. Backspace, repeats included, is the character '\b'.
    const std::string& TypedText() const { return typedText; }
    /// Set while a text field has the focus; a phone then shows its keyboard.
    bool wantsText = false;

    // What the window, the driver and tests report. It shows from the next frame on.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId);
    void FingerCancel(int fingerId);
    /// The finger is gone from the touches with no end or cancel, as when a platform loses one.
    void FingerVanish(int fingerId);
    void CancelAllFingers();
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Type(std::string_view text) { pendingText += text; }
    void MovePointer(Vec2 position) { pendingPointer = position; }
    void Scroll(Vec2 delta) { pendingScroll += delta; }

    /// Takes the next snapshot; the application calls it as a frame begins.
    void BeginFrame();

private:
    using Keys = std::bitset<512>;

    struct FingerReport {
        int fingerId;
        std::optional<TouchPhase> phase;  // none when the finger vanishes
        Vec2 position{0};
    };
    struct Tap {
        Vec2 position{0};
        double time = 0;  // seconds, real
        int count = 0;
    };

    static bool Has(const Keys& keys, KeyCode key);
    static void Set(Keys& keys, KeyCode key, bool value);
    void UpdateTouches();
    bool Apply(const FingerReport& report);
    int CountTap(Vec2 position);

    std::vector<Touch> touches;
    std::vector<FingerReport> reports;
    Tap lastTap;
    Keys held, pressed, released, pendingPressed, pendingReleased, pendingHeld;
    std::string typedText, pendingText;
    Vec2 pointerPosition{0}, pendingPointer{0};
    Vec2 scrollDelta{0}, pendingScroll{0};
};

inline Input& TheInput() {
    return AppState<Input>();
}

}  // namespace ringlets
