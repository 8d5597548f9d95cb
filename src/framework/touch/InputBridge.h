#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/platform/Input.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

/// A source of touches.
class ITouch {
public:
    virtual ~ITouch() = default;
    virtual void EnableTouch() = 0;
    virtual void DisableTouch() = 0;
    virtual std::vector<MyTouch> ActiveTouches() const = 0;
    /// All zero when there is no touch.
    virtual MyTouch FirstActiveTouch() const = 0;
    virtual int TouchesCount() const = 0;
};

/// A source of keys. "Pressed" and "Released" hold for one frame.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    virtual bool AnyKeyPressed() const = 0;
    virtual bool AnyKey() const = 0;
    virtual bool KeyPressed(KeyCode key) const = 0;
    virtual bool KeyReleased(KeyCode key) const = 0;
    virtual bool Key(KeyCode key) const = 0;
};

/// A source of mouse input. "Pressed" and "Released" hold for one frame.
class IMouse {
public:
    virtual ~IMouse() = default;
    virtual bool IsMoving() const = 0;
    virtual bool IsOutOfWindow() const = 0;
    virtual bool LeftButtonPressed() const = 0;
    virtual bool LeftButtonReleased() const = 0;
    virtual bool LeftButton() const = 0;
    virtual bool MiddleButtonPressed() const = 0;
    virtual bool MiddleButtonReleased() const = 0;
    virtual bool MiddleButton() const = 0;
    virtual bool RightButtonPressed() const = 0;
    virtual bool RightButtonReleased() const = 0;
    virtual bool RightButton() const = 0;
    virtual Vec2 Position() const = 0;
    virtual Vec2 DeltaPosition() const = 0;
    virtual Vec2 PositionRaw() const = 0;
};

/// Where the framework reads its input: the engine's, unless another source is put in.
namespace InputBridge {

ITouch& Touch();
IKeyboard& Keyboard();
IMouse& Mouse();
void SetTouch(std::unique_ptr<ITouch> source);
void SetKeyboard(std::unique_ptr<IKeyboard> source);
void SetMouse(std::unique_ptr<IMouse> source);
/// Goes back to the engine's input.
void InitLegacyInputs();

}  // namespace InputBridge

}  // namespace ringlets
