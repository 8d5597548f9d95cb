/*
 * Carries a touch from its start to its lift for objects behind the gate, and remembers an
 * accepted touch so that code can end it too.
 */
#include "game/tools/TouchParent.h"

#include "game/tools/UserStateController.h"

namespace ringlets {

void TouchParent::Describe(Fields& fields) {
    SwipeObject2D::Describe(fields);
    fields("ObjectType", ObjectType);
}

bool TouchParent::TouchBegan(const MyTouch& t) {
    if (!isEnable()) return false;
    Post(EventGame::evInteraction);
    if (!BeganActions(t)) return false;
    heldTouch = t;
    return true;
}

void TouchParent::TouchEnded(const MyTouch& t) {
    heldTouch.reset();
    SwipeObject2D::TouchEnded(t);
    EndActions(t);
    Post(EventGame::evTouchToolEnded);
    DiscardTouch = false;
}

bool TouchParent::Evaluate() {
    return isEnable() && Gate() && Gate()->EvaluateTouch(this);
}

const Ref<UserStateController>& TouchParent::Gate() {
    if (!userController) userController = FindComponent<UserStateController>();
    return userController;
}

void TouchParent::Withdraw() {
    // The order matters: `TouchEnded` clears both `heldTouch` and `DiscardTouch`, so the touch is
    // copied before the call and the flag is set after it.
    if (const auto touch = heldTouch) TouchEnded(*touch);
    SetIsEnable(false);
    DiscardTouch = true;
}

}  // namespace ringlets
