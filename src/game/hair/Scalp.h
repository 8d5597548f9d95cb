#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/hair/ScalpLayout.h"

namespace ringlets {

class SkeletonAnimation;

/// Fits the curves that hair is rooted on to the character's skull on every frame, and strews them
/// with stubble. Its object follows the face, and has a child for each row with the four points.
class Scalp final : public Component {
public:
    /// Before the head of hair reads the points.
    static constexpr int kOrder = -1;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    struct Guide {
        Ref<SceneObject> object;
        int bone;
        Vec2 offset;
    };

    int BoneNamed(std::string_view name) const;
    Vec2 BonePosition(int bone) const;
    void StrewStubble(int row, SceneObject& parent, float scale) const;

    std::string layout;  // in hair/scalps.json
    Ref<SceneObject> stubble;
    Ref<SceneObject> upperStubble, lowerStubble;  // the lower is the moustache's, or else the back row's

    Ref<SkeletonAnimation> skeleton;
    int faceBone = 0, leftBone = 0, topBone = 0, rightBone = 0;
    std::vector<Guide> guides;
};

}  // namespace ringlets
