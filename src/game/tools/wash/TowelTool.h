#pragma once

#include "game/accessories/AttachableRemoval.h"

namespace ringlets {

class SingleSoundHandler;

/// Rubs the hair dry, wipes the face and knocks accessories off.
class TowelTool final : public AttachableRemoval {
public:
    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch& t) override;
    void EndActions(const MyTouch&) override;

private:
    float VelocityMagnitude = 50;  // impulse for each unit that the finger moves
    Ref<SingleSoundHandler> singleSoundHandler;
};

}  // namespace ringlets
