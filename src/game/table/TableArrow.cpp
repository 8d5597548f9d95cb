/*
 * Shows an arrow while there are slots left in its direction, and turns a touch on it into one
 * step of the table. While the picture is hidden, touches are refused too.
 */
#include "game/table/TableArrow.h"

#include "game/common/EventGame.h"

namespace ringlets {

void TableArrow::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("table", table);
    fields("picture", picture);
    fields("direction", direction);
    fields("lastSlot", lastSlot);
}

void TableArrow::Register() {
    TouchObject2D::Register();
    Listen(EventGame::evChangeSlot);
}

void TableArrow::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) {
    // The factor on both sides turns the comparison round for -1. With a last slot of 0, slot 1
    // gives -1 < 0 and shows the arrow, while slot 0 gives 0 < 0 and hides it.
    picture->SetActive(param.Get<int>() * direction < lastSlot * direction);
}

bool TableArrow::TouchBegan(const MyTouch& t) {
    if (!picture->ActiveSelf() || !TouchObject2D::TouchBegan(t)) return false;
    Post(EventGame::evInteraction);
    table->StepOn(direction);
    return true;
}

}  // namespace ringlets
