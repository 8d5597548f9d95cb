#pragma once

#include <optional>

#include "framework/touch/SwipeObject2D.h"
#include "game/common/EventGame.h"

namespace ringlets {

class UserStateController;

/// The base of everything in the makeover that obeys the touch gate. It is offered every finger: a
/// derived class tests in `BeganActions` whether the finger must lie on it.
class TouchParent : public SwipeObject2D {
public:
    enum class Type {
        Spilla = 1,            // an accessory
        StrumentoAttuale = 2,  // the current tool
        StrumentoFuturo = 3,   // a tool's button
        Doccia = 5,            // the shower
        Carte = 6,             // the colour cards
        Vestito = 7,           // a dress
        Speciale = 8,          // a special effect
        BottoneScroll = 9,     // a button that slides the table
    };

    void Describe(Fields& fields) override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

    /// True takes the finger.
    virtual bool BeganActions(const MyTouch& t) { return Evaluate(); }
    virtual void MoveActions(const MyTouch& t) {}
    virtual void EndActions(const MyTouch& t) {}
    /// The gate has let something else through: the finger no longer counts, until it lifts.
    virtual void Discard() { DiscardTouch = true; }

    /// Asks the gate whether this object may act now.
    bool Evaluate();
    /// Ends the touch in progress as if its finger had lifted, and takes no other.
    void Withdraw();

    Type ObjectType = Type::StrumentoAttuale;

protected:
    /// The scene's gate, if it has one.
    const Ref<UserStateController>& Gate();

    bool DiscardTouch = false;
    std::optional<MyTouch> heldTouch;

private:
    Ref<UserStateController> userController;
};

}  // namespace ringlets
