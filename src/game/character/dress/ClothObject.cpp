/*
 * Lets a dress be dragged from the table and decides at release whether it is worn. A drop near
 * the body's hook hides the dress and posts its bundle, which `ClothMixMatch` puts on and
 * `DressCollector` records. Either way the end of the touch is announced and the generator, if
 * there is one, is asked for a new item.
 */
#include "game/character/dress/ClothObject.h"

#include "engine/render/SpriteRenderer.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float DISTANCE_FROM_BODY = 3;  // units
constexpr std::string_view BODY_DRESS_NAME = "DressHook";
constexpr int kHeldSortingOrder = 380;
constexpr float kHeldScale = 0.9f;

}  // namespace

void ClothObject::Describe(Fields& fields) {
    DraggableObject::Describe(fields);
    fields("clothBundle", clothBundle);
}

bool ClothObject::BeganActions(const MyTouch&) {
    if (!Evaluate()) return false;
    StopAppearing();
    // Detached before scaling, so that 0.9 is not multiplied by a parent's scale.
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(Vec3{kHeldScale});
    sRender->sortingOrder = kHeldSortingOrder;
    return true;
}

void ClothObject::MoveActions(const MyTouch&) {
    Owner().SetPosition2D(currentPosition);
}

void ClothObject::TouchEnded(const MyTouch&) {
    if (IsOnTheBody()) {
        PutOn();
    } else {
        DestroyMe();
    }
    Post(EventGame::evTouchToolEnded);
    if (Generator) Generator->AddNewItem();
}

bool ClothObject::IsOnTheBody() const {
    // Looked for only now: the table is laid before the character is loaded.
    const auto body = FindObject(BODY_DRESS_NAME);
    // A distance of exactly 3 still counts. Without a hook in the scene the drop is a miss.
    return body && Distance2D(Owner().Position2D(), body->Position2D()) <= DISTANCE_FROM_BODY;
}

void ClothObject::PutOn() {
    // Hidden first, since the character shows the dress from here on.
    sRender->SetEnabled(false);
    Fall();
    Post(EventGame::evChangeCloth, "", this, clothBundle);
    AudioRelease->PlaySound();
}

}  // namespace ringlets
