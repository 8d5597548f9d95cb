/*
 * Decides whether a touched object may act, from the machine's state, the number of fingers and
 * the object admitted first. The verdict is reached before the machine hears of the object's kind,
 * so a state change which that causes affects later questions only. The object admitted from
 * "NoTouches" is remembered, and later ones are compared with it or take over from it.
 */
#include "game/tools/UserStateController.h"

#include "framework/touch/InputManager.h"

namespace ringlets {

namespace {

using Kind = TouchParent::Type;

constexpr int kFingersOnAnAccessory = 2;

EventBase DetectionEvent(Kind kind) {
    switch (kind) {
        case Kind::Spilla: return EventGame::evBroochTouchDetected;
        case Kind::StrumentoAttuale: return EventGame::evCurrentToolTouchDetected;
        case Kind::StrumentoFuturo: return EventGame::evNewToolTouchDetected;
        case Kind::Doccia: return EventGame::evShowerTouchDetected;
        case Kind::Carte: return EventGame::evCardsTouchDetected;
        case Kind::Vestito: return EventGame::evClothTouchDetected;
        case Kind::Speciale: return EventGame::evSpecialToolDetected;
        default: return {};
    }
}

bool InterruptsTheTool(Kind kind) {
    return kind != Kind::StrumentoAttuale && kind != Kind::StrumentoFuturo && kind != Kind::BottoneScroll;
}

}  // namespace

void UserStateController::Register() {
    Listen(EventGame::evTouchToolEnded, EventGame::evChangeSlot, EventGame::evEndUnicornStop,
           EventBase::evEndAnimation);
}

bool UserStateController::EvaluateTouch(const Ref<TouchParent>& obj) {
    if (!obj) return false;
    const bool mayAct = CheckTouchByState(obj);
    DetectTouchType(*obj);
    return mayAct;
}

bool UserStateController::CheckTouchByState(const Ref<TouchParent>& obj) {
    const std::string& state = CurrentState()->Name();
    const int touches = InputManager::Instance()->GetNumberOfTouches();
    const Kind kind = obj->ObjectType;

    // The first finger may start on an object of whatever kind. With two fingers down in this
    // state the test fails, and the object is refused further on.
    if (state == "NoTouches" && touches == 1) {
        currentSelectedObject = obj;
        return true;
    }
    if (state == "Carte") return kind == Kind::Carte;
    if (!currentSelectedObject) return false;
    if (state == "Spilla") {
        // A second finger is welcome on the same accessory, matched by its object's name; a third
        // is refused.
        return touches <= kFingersOnAnAccessory && kind == Kind::Spilla &&
               obj->Owner().Name() == currentSelectedObject->Owner().Name();
    }
    if (state == "StrumentoAttuale" && InterruptsTheTool(kind)) {
        // A dress or the shower, for example, takes over from the tool in use, whose finger stops
        // counting. Another tool's button does not and is refused.
        currentSelectedObject->Discard();
        return true;
    }
    return false;
}

void UserStateController::DetectTouchType(const TouchParent& obj) {
    if (const EventBase event = DetectionEvent(obj.ObjectType)) NotifyEvent(event);
}

}  // namespace ringlets
