#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

/// Turns one or two fingers, fed to it by its owner, into a translation, a rotation and a scale for
/// each move. None starts before a threshold, which only a drag, a spread or a counter-clockwise twist
/// can pass.
class TouchTransform : public OrluxBehaviour {
public:
    /// One finger, in the world.
    struct MyPointer {
        Vec3 Position{0};
        Vec3 PreviousPosition{0};
        int ID = -1;
    };

    /// What one move amounts to.
    struct Step {
        Vec3 deltaPos{0};
        float deltaRot = 0;  // degrees
        float deltaScl = 1;
        Vec3 pos1{0}, pos2{0};  // the first two fingers, when there are two
    };

    void Began(const MyTouch& t);
    Step Moved(const MyTouch& t);
    void Ended(const MyTouch& t);
    /// Takes the scale out of the last move, and gives it the translation that keeps the first finger's
    /// contact point under that finger at the scale the object has now.
    Step KeepScale();

    int getNumPoints() const { return static_cast<int>(activePointers.size()); }
    /// Between exactly two fingers; otherwise at the first.
    Vec2 GetMidPoint() const;

    // Each applies its part of the last move to the own object.
    void UpdatePosition();
    void UpdateRotation();
    void UpdateScale();
    void ManualUpdateTransform();

protected:
    virtual bool relevantPointers1(const std::vector<MyPointer>& pointers) const;
    virtual bool relevantPointers2(const std::vector<MyPointer>& pointers) const;
    virtual Vec3 getPointPosition(int index) const { return {Vec2{activePointers.at(index).Position}, 0}; }
    virtual Vec3 getPointPreviousPosition(int index) const {
        return {Vec2{activePointers.at(index).PreviousPosition}, 0};
    }

private:
    static constexpr float MinTwoPointDistance = 0.1f;  // world units
    static constexpr float TransformThreshold = 1;      // world units

    void MeasureTwoFingers();
    float Twist();
    float Spread();
    Vec3 Drag();
    Vec3 KeepFirstFingerInPlace() const;
    void resetValues();

    std::vector<MyPointer> activePointers;
    Step step;
    Vec2 firstFingerBefore{0};  // where the first finger was before the last move of two
    bool isTransforming = false;
    // What has added up before the threshold. The angle and the translation carry over to later gestures.
    float deltaRotationBuffer = 0;
    float deltaScalingBuffer = 0;
    float angleBuffer = 0;
    float scaleBuffer = 1;
    Vec3 TranslationBuffer{0};
};

}  // namespace ringlets
