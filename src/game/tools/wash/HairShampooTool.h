#pragma once

#include "game/tools/HairTool.h"

namespace ringlets {

class SingleSoundHandler;

/// Leaves foam where the finger rubs. Its own object must stay at (0, 0): that is what tells each
/// bubble to attach where it is.
class HairShampooTool final : public HairTool {
public:
    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override { Generate(); }
    void EndActions(const MyTouch&) override { StopFilter(); }

private:
    void Generate();
    void MakeBubble();

    Ref<SceneObject> Bolla;  // the bubble's template
    Ref<SingleSoundHandler> singleSoundHandler;
    bool firstBubbles = false;
};

}  // namespace ringlets
