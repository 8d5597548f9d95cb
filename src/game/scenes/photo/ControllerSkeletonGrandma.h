#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// The grandmother, who peeks into the picture about once a minute.
class ControllerSkeletonGrandma final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void StopGrandma() { canPlay = false; }
    void PlayGrandma() { canPlay = true; }

private:
    Routine Photobomb();

    std::vector<std::string> PhotoBomb;
    int MinSecsToAppear = 50, MaxSecsToAppear = 70;
    bool canPlay = true;
};

}  // namespace ringlets
