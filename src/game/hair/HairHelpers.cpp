/*
 * Small components around the hair: one asks for the head to be saved under a name made from the
 * clock, one resizes a box collider on events, and one holds two joints at half the length of
 * another.
 */
#include "game/hair/HairHelpers.h"

#include <charconv>

#include "engine/physics/Collider2D.h"
#include "game/common/EventGame.h"
#include "game/hair/HairDrag.h"
#include "game/hair/HairHead.h"

namespace ringlets {

void HairStyleSaver::Register() {
    Listen(EventGame::evSaveHairStyle);
}

void HairStyleSaver::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    // With no head in the scene, nothing is posted.
    if (const auto head = FindComponent<HairHead>()) {
        Post(EventBase::evSerialize, Concat("HairStyle_", SetUniqueName(), ".json"), nullptr, head);
    }
}

std::string HairStyleSaver::SetUniqueName() {
    constexpr double kEpoch = 8 * 60 * 60;
    constexpr int kDigits = 15;
    // Filled with zeros because to_chars writes no terminator, and the text is read back as a C
    // string.
    std::array<char, 32> text{};
    std::to_chars(text.begin(), text.end(), TheClock().UnixTime() - kEpoch, std::chars_format::general,
                  kDigits);
    return text.data();
}

void ResizingCollider::OnCreate() {
    OrluxBehaviour::OnCreate();
    _collider = GetComponent<BoxCollider2D>();
    // Only the width is kept, so a reset gives a square with sides of that width.
    StartSize = _collider->size.x;
}

void ResizingCollider::Register() {
    Listen(EventGame::evResetCollider, EventGame::evResizeCollider);
}

void ResizingCollider::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) {
    _collider->size = Vec2{event == EventGame::evResetCollider ? StartSize : param.Get<float>()};
}

void MantainPosition::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("hd", hd);
}

void MantainPosition::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    joints = Owner().GetComponents<DistanceJoint2D>();
}

void MantainPosition::OnUpdate() {
    // Needs two joints on this object, and follows hd every frame since its distance can change.
    joints.at(0)->distance = joints.at(1)->distance = hd->GetJoin().distance / 2;
}

}  // namespace ringlets
