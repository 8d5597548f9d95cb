/*
 * Lets the finger carry a physics body, and turns contact with the character's trigger into a
 * strike. While held, the body is kinematic and follows the touch; on release it becomes dynamic
 * and is left to the physics. BoltCollider knows nothing of the tool and acts through posted
 * events.
 */
#include "game/tools/special/LightningBolt.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/tools/ToolAnalytics.h"
#include "game/tools/special/BaseSpecialTool.h"

namespace ringlets {

void ToolLightningBolt::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("takeSound", takeSound);
}

void ToolLightningBolt::OnFirstFrame() {
    HairTool::OnFirstFrame();
    rBody = GetComponent<Rigidbody2D>();
}

void ToolLightningBolt::OnPhysicsStep() {
    if (rBody->IsKinematic()) rBody->MovePosition(currentPosition);
}

bool ToolLightningBolt::BeganActions(const MyTouch& t) {
    // The hit test comes first, so that a touch beside the bolt never reaches the base class.
    if (!isTouchInsideWithRay(t) || !HairTool::BeganActions(t)) return false;
    LogToolUse(Constants::ANALYTICS_EVENT_TOOL_ELECTRICITY);
    takeSound->PlaySound();
    // This body type, the low drag and the hair update are all reversed in TouchEnded, so a change
    // here needs its counterpart there.
    rBody->SetType(BodyType::Kinematic);
    Post(EventGame::evDragLow);
    Post(EventGame::evEnableHairUpdate);
    return true;
}

void ToolLightningBolt::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    rBody->SetType(BodyType::Dynamic);
    Post(EventGame::evDragNormal);
    Post(EventGame::evDisableHairUpdate);
}

void BoltCollider::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("FaceCenter", FaceCenter);
}

void BoltCollider::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    const auto trigger = GetComponent<Collider2D>();
    trigger->TriggerEntered.Connect(this, [this](const Ref<Collider2D>&) {
        // The face's centre is read at each entry, not when the handler is connected. A bolt that
        // leaves and comes back strikes again within the same touch.
        Post(EventGame::evForcePhon, FaceCenter->Position2D());
        Post(EventGame::evLightningBoltOn);
    });
    trigger->TriggerExited.Connect(this, [](const Ref<Collider2D>&) { Post(EventGame::evToolStop); });
}

}  // namespace ringlets
