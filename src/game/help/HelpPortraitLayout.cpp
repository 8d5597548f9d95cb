/*
 * Adapts the scene around the help portrait to the kind of device. DimensionPortrait sets sizes
 * and positions when ModifyObjects runs, MoverPallini picks an animator trigger, and
 * MoveObjBasedHelpPortrait fires another when the portrait announces a tap.
 */
#include "game/help/HelpPortraitLayout.h"

#include "engine/animation/Animator.h"
#include "game/common/EventGame.h"
#include "game/help/HelpPortraitHandler.h"

namespace ringlets {

namespace {

constexpr Vec3 kTabletScale{2};
constexpr Vec3 kTabletFrameShift{0.5f, 0, 0};
constexpr Vec3 kTabletRopeShift{-5.6f, -3.73f, 0};
constexpr float kTallScreenDistance = 1.92f;

void Shift(SceneObject& object, Vec3 by) {
    object.SetLocalPosition(object.LocalPosition() + by);
}

}  // namespace

void DimensionPortrait::Describe(Fields& fields) {
    ModifierBasedOnDevice::Describe(fields);
    fields("Rope", Rope);
    fields("Trans1985", Trans1985);
}

void DimensionPortrait::ModifyObjects() {
    const EnumDevice device = GetDeviceType();
    if (device == EnumDevice::iPhone_X)
        GetComponent<HelpPortraitHandler>()->SetMaxDistance(kTallScreenDistance);
    if (device != EnumDevice::iPad_Pro && device != EnumDevice::iPad_11) return;
    // The portrait's handler takes its scale at the start of a drop, so the doubled size carries
    // into its zoom.
    Owner().SetLocalScale(kTabletScale);
    Shift(*Trans1985, kTabletFrameShift);
    // The shift is added to the present position, so a second call would move the points again.
    for (const auto& point : Rope->Children()) Shift(*point, kTabletRopeShift);
}

void MoverPallini::ModifyObjects() {
    GetComponent<Animator>()->SetTrigger(GetDeviceType() == EnumDevice::iPhone_X ? "is_iphone_x" : "is_ipad");
}

void MoveObjBasedHelpPortrait::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("SceneResizer", resizer);
}

void MoveObjBasedHelpPortrait::Register() {
    Listen(EventGame::evTouchHelpPortrait);
}

// The event needs no check, as Register listens for this one alone.
void MoveObjBasedHelpPortrait::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    if (resizer->GetDeviceType() == SceneResizer::EnumDevice::iPhone_X)
        GetComponent<Animator>()->SetTrigger("help_portrait_touched");
}

}  // namespace ringlets
