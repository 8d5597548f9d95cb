#pragma once

#include "framework/state/StateController.h"
#include "game/tools/TouchParent.h"

namespace ringlets {

/// The touch gate: the name of its machine's state decides which kind of object may act.
class UserStateController final : public StateController {
public:
    void Register() override;

    /// The verdict. The machine hears of the object's kind afterwards, even of a refused one.
    bool EvaluateTouch(const Ref<TouchParent>& obj);
    bool CheckTouchByState(const Ref<TouchParent>& obj);
    void DetectTouchType(const TouchParent& obj);

    void StartSpecialState() { Post(EventGame::evStartSpecial); }
    void EndSpecialState() { Post(EventGame::evEndSpecial); }

private:
    Ref<TouchParent> currentSelectedObject;
};

}  // namespace ringlets
