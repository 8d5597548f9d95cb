/*
 * Swaps a closed deck for an open fan of cards and back. A touch on the deck that the gate admits
 * opens it; a finger lifted from the cards or a change of slot closes it. Closing leaves time for
 * the folding before a delayed reset runs, and opening cancels a reset that is still waiting.
 */
#include "game/tools/color/ColorDeck.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/tools/color/ColorCard.h"

namespace ringlets {

namespace {

constexpr float kFoldingTime = 0.4f;          // seconds
constexpr float kCornerButtonsHeight = 4.4f;  // world units

}  // namespace

void ColorDeck::Describe(Fields& fields) {
    TouchParent::Describe(fields);
    fields("CardsParent", CardsParent);
    fields("fanHeight", fanHeight);
    fields("animatorCardsUp", animatorCardsUp);
    fields("animatorCardsDown", animatorCardsDown);
    fields("animatorCardsSpecial", animatorCardsSpecial);
    fields("CursorePiccolo", CursorePiccolo);
    fields("CursoreGrande", CursoreGrande);
    fields("AudioPlayer", AudioPlayer);
}

void ColorDeck::Register() {
    TouchParent::Register();
    Listen(EventGame::evResetCards, EventGame::evChangeSlot);
}

void ColorDeck::OnEvent(const EventBase& event, std::string_view, Ref<Component> sender, const Param&) {
    if (event == EventGame::evResetCards) {
        if (!sender.As<ColorCard>()) return;
        if (isActive) AudioPlayer->PlaySound();
    }
    CloseCards();
    // One lift can bring this event from several cards, so a reset that is already waiting is not
    // scheduled again.
    if (!pendingReset) pendingReset = After(kFoldingTime, [this] { Reset(); });
}

bool ColorDeck::TouchBegan(const MyTouch& t) {
    if (isTouchInsideWithRay(t) && Evaluate()) ActivateCards();
    // The finger is never kept here, which leaves it to the cards.
    return false;
}

void ColorDeck::SetOpen(bool open) {
    isActive = open;
    if (open) {
        // A reset left over from the last closing would otherwise strike the fan that has just
        // opened.
        Stop(pendingReset);
        FitCardsToScreen();
        ShowCards(true);
        AudioPlayer->PlaySound();
    }
    for (const auto& fan : {animatorCardsUp, animatorCardsDown, animatorCardsSpecial}) {
        if (!fan) continue;
        // A fan that was hidden when it was told to close has not used that trigger up.
        fan->ResetAllTriggers();
        fan->SetTrigger(open ? "opening_cards" : "closing_cards");
    }
    CursorePiccolo->SetActive(open);
    // The big cursor starts out transparent; it gets a colour once a card is picked from.
    CursoreGrande->color = kClear;
}

// On a short screen the cards would reach under the buttons that leave the scene.
void ColorDeck::FitCardsToScreen() {
    const float ceiling = mainCamera()->ViewportToWorldPoint({0.5f, 1, 0}).y - kCornerButtonsHeight;
    // With the ceiling at 0.6 and the deck at -3.4 there is room for 4 units, so a fan 5 high is
    // scaled to 0.8. A fan that fits keeps its size, as the scale is capped at 1.
    const float scale = std::min(1.0f, (ceiling - Owner().Position().y) / fanHeight);
    CardsParent->SetLocalScale({scale, scale, 1});
}

void ColorDeck::ShowCards(bool shown) {
    CardsParent->SetActive(shown);
    // The closed deck's collider and picture are the reverse of the fan, so one of the two is on
    // at a time.
    GetComponent<BoxCollider2D>()->SetEnabled(!shown);
    GetComponent<SpriteRenderer>()->SetEnabled(!shown);
}

}  // namespace ringlets
