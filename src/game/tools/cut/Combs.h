#pragma once

#include "game/tools/StrandTool.h"

namespace ringlets {

/// Pushes the hair along with the finger.
class HairToolComb : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void MoveActions(const MyTouch&) override;

protected:
    float VelocityMagnitude = 50;  // impulse for each unit that the finger moves
};

/// The silent comb of the moustache.
class MustacheToolComb final : public HairToolComb {
public:
    void MoveActions(const MyTouch&) override;
};

}  // namespace ringlets
