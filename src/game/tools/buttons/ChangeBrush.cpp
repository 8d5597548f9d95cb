/*
 * Toggles between two brush buttons on a touch; when neither or both are active, the big one is
 * chosen.
 */
#include "game/tools/buttons/ChangeBrush.h"

#include "game/tools/UserStateController.h"

namespace ringlets {

void ChangeBrush::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("BigBrush", BigBrush);
    fields("SmallBrush", SmallBrush);
}

bool ChangeBrush::BeganActions(const MyTouch& t) {
    if (isTouchInsideWithRay(t) && Gate() && Gate()->CurrentState()->Name() != "Carte" && Evaluate())
        ChangeCurrentBrush();
    return false;
}

bool ChangeBrush::ChangeCurrentBrush() {
    (BigBrush->isActive() && !SmallBrush->isActive() ? SmallBrush : BigBrush)->InstantiateMe(true);
    // `BeganActions` declines the finger, so the end of the touch is announced here.
    Post(EventGame::evTouchToolEnded);
    return true;
}

}  // namespace ringlets
