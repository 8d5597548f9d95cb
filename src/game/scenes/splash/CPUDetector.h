#pragma once

#include "framework/lifecycle/BasePageController.h"

namespace ringlets {

/// Opens the hair test scene, after a burst of work when the processor's power is not yet known.
class CPUDetector final : public BasePageController {
public:
    void OnFirstFrame() override;
    void OnUpdate() override;

    static void LoadScene();
    static void HeavyTest();

private:
    bool TestDone = false;
};

}  // namespace ringlets
