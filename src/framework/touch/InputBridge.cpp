/*
 * Answers questions about touches, keys and the mouse from three replaceable sources. One shared
 * `InputSources` owns them and starts out with adapters that read the engine's input afresh at
 * each call and store nothing themselves. The getters hand out references to the source in place,
 * and the setters swap one source at a time. A replaced source is destroyed, so callers must fetch
 * it again rather than keep the reference.
 */
#include "framework/touch/InputBridge.h"

#include "engine/platform/Screen.h"

namespace ringlets {

namespace {

class LegacyTouch final : public ITouch {
public:
    // Nothing to switch here: the reads below go to the engine's input whichever of the two was
    // called last.
    void EnableTouch() override {}
    void DisableTouch() override {}
    std::vector<MyTouch> ActiveTouches() const override { return ToMyTouchList(TheInput().Touches()); }
    MyTouch FirstActiveTouch() const override { return GetFirstTouch(TheInput().Touches()); }
    int TouchesCount() const override { return static_cast<int>(TheInput().Touches().size()); }

private:
    static MyTouchPhase ParsePhase(TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Moved: return MyTouchPhase::enMoved;
            case TouchPhase::Stationary: return MyTouchPhase::enStationary;
            case TouchPhase::Ended: return MyTouchPhase::enEnded;
            case TouchPhase::Canceled: return MyTouchPhase::enCanceled;
            // Covers the engine's own began phase as well as a value the cases above do not name.
            default: return MyTouchPhase::enBegan;
        }
    }

    static MyTouch Convert(const Touch& touch) {
        return {touch.fingerId, touch.position, touch.deltaPosition, ParsePhase(touch.phase), touch.tapCount};
    }

    static std::vector<MyTouch> ToMyTouchList(std::span<const Touch> touches) {
        // Sized up front because `transform` only overwrites elements; the order of the engine's
        // touches is kept.
        std::vector<MyTouch> list(touches.size());
        std::ranges::transform(touches, list.begin(), Convert);
        return list;
    }

    static MyTouch GetFirstTouch(std::span<const Touch> touches) {
        // The empty result has finger 0 in phase `enBegan`, as a real finger may, so callers must
        // tell them apart by `TouchesCount`.
        return touches.empty() ? MyTouch{} : Convert(touches.front());
    }
};

class LegacyKeyboard final : public IKeyboard {
public:
    bool AnyKeyPressed() const override { return TheInput().WasAnyKeyPressed(); }
    bool AnyKey() const override { return TheInput().IsAnyKeyHeld(); }
    bool KeyPressed(KeyCode key) const override { return TheInput().WasKeyPressed(key); }
    bool KeyReleased(KeyCode key) const override { return TheInput().WasKeyReleased(key); }
    bool Key(KeyCode key) const override { return TheInput().IsKeyHeld(key); }
};

class LegacyMouse final : public IMouse {
public:
    bool IsMoving() const override { return Position() != Vec2{0}; }
    bool IsOutOfWindow() const override {
        // A point inside is unchanged by the clamp, and the edges count as inside. On a screen 800
        // wide, x = 800 stays 800 and is in, while x = 801 becomes 800 and is out.
        return glm::clamp(Position(), Vec2{0}, Vec2{TheScreen().Size()}) != Position();
    }
    bool LeftButtonPressed() const override { return TheInput().WasKeyPressed(KeyCode::MouseLeft); }
    bool LeftButtonReleased() const override { return TheInput().WasKeyReleased(KeyCode::MouseLeft); }
    bool LeftButton() const override { return TheInput().IsKeyHeld(KeyCode::MouseLeft); }
    bool MiddleButtonPressed() const override { return TheInput().WasKeyPressed(KeyCode::MouseMiddle); }
    bool MiddleButtonReleased() const override { return TheInput().WasKeyReleased(KeyCode::MouseMiddle); }
    bool MiddleButton() const override { return TheInput().IsKeyHeld(KeyCode::MouseMiddle); }
    bool RightButtonPressed() const override { return TheInput().WasKeyPressed(KeyCode::MouseRight); }
    bool RightButtonReleased() const override { return TheInput().WasKeyReleased(KeyCode::MouseRight); }
    bool RightButton() const override { return TheInput().IsKeyHeld(KeyCode::MouseRight); }
    Vec2 Position() const override { return TheInput().PointerPosition(); }
    Vec2 DeltaPosition() const override { return TheInput().ScrollDelta(); }
    Vec2 PositionRaw() const override { return Position(); }
};

struct InputSources {
    std::unique_ptr<ITouch> touch = std::make_unique<LegacyTouch>();
    std::unique_ptr<IKeyboard> keyboard = std::make_unique<LegacyKeyboard>();
    std::unique_ptr<IMouse> mouse = std::make_unique<LegacyMouse>();
};

}  // namespace

ITouch& InputBridge::Touch() {
    return *AppState<InputSources>().touch;
}

IKeyboard& InputBridge::Keyboard() {
    return *AppState<InputSources>().keyboard;
}

IMouse& InputBridge::Mouse() {
    return *AppState<InputSources>().mouse;
}

void InputBridge::SetTouch(std::unique_ptr<ITouch> source) {
    AppState<InputSources>().touch = std::move(source);
}

void InputBridge::SetKeyboard(std::unique_ptr<IKeyboard> source) {
    AppState<InputSources>().keyboard = std::move(source);
}

void InputBridge::SetMouse(std::unique_ptr<IMouse> source) {
    AppState<InputSources>().mouse = std::move(source);
}

void InputBridge::InitLegacyInputs() {
    // The fresh `InputSources` builds all three adapters anew, and the assignment destroys
    // whatever sources were there before.
    AppState<InputSources>() = {};
}

}  // namespace ringlets
