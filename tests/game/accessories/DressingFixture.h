/*
 * Prepares the makeover scene for tests and plays it with a finger given in world places. Open has
 * to come first: it loads the scene, fills `head` and slides the menu to a slot. Wear then brings
 * out an accessory and drops it, and LayerOf and IsWorn tell what became of it.
 */
#pragma once

#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/accessories/AttachableOrderHandler.h"
#include "game/accessories/BroochObject.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"
#include "game/table/ScrollMenuComponent.h"
#include "support/GameTest.h"

namespace ringlets {

/// The makeover, played with fingers whose places are given in the world.
class DressingFixture : public GameTest {
protected:
    static constexpr int kWashSlot = 0, kCutSlot = 1, kDressSlot = 6;
    static constexpr Vec2 kCrownOfHair{0, 9}, kForehead{0, 4.5f}, kChest{2, -6}, kThinAir{-6.5f, 12};

    void Open(int slot,
              CharacterData character = {"PERSONAGGIO_CHIRURGO", "PERSONAGGIO_CHIRURGO_base.json"}) {
        // The preference and the character are set before the load, since the scene picks them up
        // as it starts.
        ThePreferences().SetInt("Tutorial", 1);
        CharacterDataHandler::Instance()->SetCharacterToLoad(std::move(character));
        Load("Game_Scene");
        Wait(3);
        head = FindComponent<HairHead>();
        SlideTo(slot);
    }

    void SlideTo(int slot) {
        FindComponent<ScrollMenuComponent>()->MoveToSlot(slot);
        Wait(0.5);
    }

    // Uses the main camera of the moment, so pixels must be worked out again after a change of
    // scene or screen size.
    static Vec2 Pixels(Vec2 point) { return Camera::Main()->WorldToScreenPoint({point, 0}); }
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5) { driver.Drag(Pixels(from), Pixels(to), seconds); }

    /// Brings an accessory out and drags it to `place`.
    Ref<BroochObject> Wear(std::string_view name, Vec2 place) {
        // The drag ends half a unit beyond `place`, along the line from here, to make up for part
        // of the lag. For a place of (0, 2) the finger stops near (0.2, 2.46).
        constexpr Vec2 kStart{-6, -12};
        const auto holder = Instantiate(LoadTemplate(Concat("Accessories/", name)), {kStart, 0}, kNoRotation);
        const auto brooch = holder->GetComponentInChildren<BroochObject>();
        Step(3);
        // It starts to follow only once the finger has gone a unit.
        Drag(kStart, place + Normalized(place - kStart) * 0.5f);
        Wait(0.3);
        // The reference may turn empty later if the accessory found nothing to hang on.
        return brooch;
    }

    static std::string LayerOf(const Ref<BroochObject>& brooch) {
        return brooch->GetComponent<SpriteRenderer>()->SortingLayerName();
    }

    static bool IsWorn(std::string_view name, int times = 1) {
        return AttachableOrderHandler::Instance()->DoesThisAttachableOccursRightTimes(
            {LoadTemplate(Concat("Accessories/", name)), times});
    }

    Ref<HairHead> head;
};

}  // namespace ringlets
