#pragma once

#include "engine/core/Math.h"

namespace ringlets {

enum class MyTouchPhase { enBegan, enStationary, enMoved, enEnded, enCanceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct MyTouch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    MyTouchPhase phase = MyTouchPhase::enBegan;
    int tapCount = 0;
};

/// A receiver of the touch dispatcher. The class that implements it must also be an `Object`.
class ITouchable {
public:
    /// Whether it stays registered when a scene ends.
    virtual bool DontUnregisterOnLoad() const { return false; }
    virtual int Priority() const { return 0; }

    /// True takes the finger: only then does the receiver hear its later phases.
    virtual bool TouchBegan(const MyTouch& t) = 0;
    /// Every frame while the finger is down, moving or not.
    virtual void TouchMoved(const MyTouch& t) = 0;
    virtual void TouchEnded(const MyTouch& t) = 0;
    virtual void TouchCanceled(const MyTouch& t) = 0;

protected:
    ~ITouchable() = default;
};

}  // namespace ringlets
