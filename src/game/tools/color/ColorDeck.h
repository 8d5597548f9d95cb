#pragma once

#include "game/tools/TouchParent.h"

namespace ringlets {

class Animator;
class SingleSoundHandler;
class SpriteRenderer;

/// The closed deck on the table. A touch fans its cards out, and they fold when the next finger lifts.
class ColorDeck final : public TouchParent, public IListener {
public:
    ColorDeck() { ObjectType = Type::Carte; }

    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component> sender, const Param&) override;
    bool TouchBegan(const MyTouch& t) override;

    void ActivateCards() { SetOpen(true); }
    void CloseCards() { SetOpen(false); }
    /// Puts the closed deck back in place of the cards.
    void Reset() { ShowCards(false); }
    bool IsActive() const { return isActive; }

private:
    void SetOpen(bool open);
    void ShowCards(bool shown);
    void FitCardsToScreen();

    Ref<SceneObject> CardsParent;
    float fanHeight = 1;  // world units from the deck to the top of the open cards
    Ref<Animator> animatorCardsUp, animatorCardsDown, animatorCardsSpecial;  // each optional
    Ref<SceneObject> CursorePiccolo;
    Ref<SpriteRenderer> CursoreGrande;
    Ref<SingleSoundHandler> AudioPlayer;
    bool isActive = false;
    RoutineHandle pendingReset;
};

}  // namespace ringlets
