/*
 * Tells a tap from a drag on a figure, and posts a tap as evMainSceneSelection with the figure's
 * character data, which ControllerMainScene receives.
 */
#include "game/scenes/choice/PrefabSelection.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/events/IListener.h"
#include "game/character/Portraits.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {
constexpr float kLongestTap = 0.1f;  // world units
}  // namespace

void PrefabSelection::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("cData", cData);
    fields("portrait", portrait);
}

void PrefabSelection::OnCreate() {
    portrait->sprite = EverydayPortrait(cData.PrefabName);
}

bool PrefabSelection::TouchBegan(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return false;
    initialTouchPosition = WorldPoint(t);
    discardTouch = false;
    return true;
}

void PrefabSelection::TouchMoved(const MyTouch& t) {
    // Once set, the flag lasts until the next touch, so moving the finger back does not restore
    // the tap.
    if (glm::distance(WorldPoint(t), initialTouchPosition) > kLongestTap) discardTouch = true;
}

void PrefabSelection::TouchEnded(const MyTouch& t) {
    // The lift must also be inside the figure.
    if (!discardTouch && isTouchInsideWithRay(t)) Post(EventGame::evMainSceneSelection, cData);
}

}  // namespace ringlets
