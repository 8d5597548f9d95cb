/*
 * Small helpers around the scroll table: one picks its slot when a scene opens, one switches the
 * sprite of a light, one trails the table's movement and one locks it between two events. They
 * share no state with each other. Apart from the light, they work through their own reference to
 * the table.
 */
#include "game/table/TableWidgets.h"

#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr float kPhotoSlotDelay = 0.1f;  // seconds

}  // namespace

void InitialSlot::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ScrollTable", ScrollTable);
    fields("InitalSlotFromMain", InitalSlotFromMain);
    fields("InitialSlotFromPhoto", InitialSlotFromPhoto);
}

void InitialSlot::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    const std::string previous = SceneManager::Instance()->GetPreviousSceneName();
    const bool isFromPhoto = previous == Constants::PHOTO_SCENE_NAME;
    // From anywhere else the table stays where it is, but still says so: that chooses the first tool.
    ScrollTable->MoveToSlot(isFromPhoto || previous == Constants::MAIN_SCENE_NAME
                                ? InitalSlotFromMain
                                : ScrollTable->GetCurrentSlot());
    if (!isFromPhoto) return;
    // The photo slot comes as a second move, shortly after the first, and the transition lock is
    // removed only once that move is made.
    After(kPhotoSlotDelay, [this] {
        ScrollTable->MoveToSlot(InitialSlotFromPhoto);
        SceneManager::Instance()->RemoveLockedTransition();
    });
}

void LittleSlotBall::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("SpriteOff", SpriteOff);
    fields("SpriteOn", SpriteOn);
}

void LittleSlotBall::Activate() {
    GetComponent<SpriteRenderer>()->sprite = SpriteOn;
}

void LittleSlotBall::Stop() {
    GetComponent<SpriteRenderer>()->sprite = SpriteOff;
}

void TableFollower::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Table", Table);
    fields("Divisor", Divisor);
}

void TableFollower::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Without this start value the first update would take the table's whole distance from the
    // origin for movement.
    PreviousTablePos = Table->GetPosition();
}

void TableFollower::OnUpdate() {
    // The exchange hands back the last position and stores the present one for the next update. If
    // the table moves by 3 and `Divisor` is 2, the owner moves by 1.5. `Divisor` must not be 0.
    const float deltaX = Table->GetPosition().x - std::exchange(PreviousTablePos, Table->GetPosition()).x;
    Owner().SetPosition2D(Owner().Position2D() + Vec2{deltaX / Divisor, 0});
}

void ScrollLockHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("scroller", scroller);
}

void ScrollLockHandler::Register() {
    Listen(EventGame::evStartSpecial, EventGame::evEndSpecial);
}

void ScrollLockHandler::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // Only two events are listened for, so one that is not the start must be the end, and it
    // unlocks.
    scroller->SetLock(event == EventGame::evStartSpecial);
}

}  // namespace ringlets
