#pragma once

#include <vector>

#include "framework/touch/TouchObject2D.h"

namespace ringlets {

class SingleSoundHandler;

/// The framed picture of the look to aim for. It hangs at the end of a rope of springs: a tap lets it
/// down and brings it closer, and the next pulls it up again.
class HelpPortraitHandler final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void TouchEnded(const MyTouch& t) override;

    /// Swings it to its other height, and makes it ignore taps for a while.
    void StartAnimation();
    void SetActive() { isActive = true; }
    void SetInactive() { isActive = false; }
    void SetMaxDistance(float distance) { MaxDistance = distance; }

private:
    void AdvanceMovement();
    void LeanWithRope();

    Ref<SingleSoundHandler> PortraitSound;
    std::vector<Ref<SceneObject>> RopePoints;  // from the top, each with a body and a spring
    float MaxDistance = 2.4f;                  // of each spring when it hangs low
    float MinDistance = 1;
    float SpeedSec = 1;   // seconds of a drop or a lift
    float lowZoom = 1;    // how much larger it is when it hangs low
    float swingPush = 0;  // sideways units a second

    Vec3 highScale{1};
    bool isUp = true;
    bool newTouch = false;  // it is on its way
    float timer = 0;
    bool isActive = true;
};

/// Shows the current character in its circus look.
class HelpPortraitSpriteHandler final : public Component {
public:
    void OnFirstFrame() override;
};

/// Sets its object back, once the scene has opened.
class HelpPortraitReposition final : public Component {
public:
    void OnFirstFrame() override { Start(RepositionHelpPortrait()); }

private:
    Routine RepositionHelpPortrait();
};

}  // namespace ringlets
