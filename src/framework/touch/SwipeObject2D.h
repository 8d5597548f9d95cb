#pragma once

#include "framework/touch/SwipeDirections.h"
#include "framework/touch/TouchObject2D.h"

namespace ringlets {

/// A touch object that tells the direction of a quick stroke.
class SwipeObject2D : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override { EndSwipe(t); }

    void BeginSwipe(const MyTouch& t);
    void EndSwipe(const MyTouch& t);
    /// For a stroke that was quick and long enough; a diagonal one is `SwipeNone`.
    virtual void NotifySwipe(SwipeDirections direction) {}

protected:
    float MinSwipeLength = 0.8f;  // world units
    float SwipeMaxTime = 0.2f;    // seconds
    double SwipeStartTime = 0;
    SwipeDirections currentSwipeDir = SwipeDirections::SwipeUp;
    Vec2 StartPosition{0};
    Vec2 EndPosition{0};
};

}  // namespace ringlets
