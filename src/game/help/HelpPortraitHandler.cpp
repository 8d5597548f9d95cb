/*
 * Moves the help portrait between two heights by changing the length of its rope's springs. A tap
 * reaches StartAnimation, which starts a timer and blocks further taps; OnUpdate then runs the
 * move until the timer is full, and isUp flips at its end. Two small components pick the
 * portrait's picture and set its depth.
 */
#include "game/help/HelpPortraitHandler.h"

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utility/OrluxExtensions.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/EventGame.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float kRestTime = 3;            // seconds for which taps are ignored
constexpr float kRepositionDelay = 0.5f;  // seconds
constexpr float kRepositionDepth = 10;

}  // namespace

void HelpPortraitHandler::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("PortraitSound", PortraitSound);
    fields("RopePoints", RopePoints);
    fields("MaxDistance", MaxDistance);
    fields("MinDistance", MinDistance);
    fields("SpeedSec", SpeedSec);
    fields("lowZoom", lowZoom);
    fields("swingPush", swingPush);
}

void HelpPortraitHandler::OnUpdate() {
    if (newTouch) AdvanceMovement();
    LeanWithRope();
}

void HelpPortraitHandler::TouchEnded(const MyTouch& t) {
    TouchObject2D::TouchEnded(t);
    if (!isActive) return;
    StartAnimation();
    Post(EventGame::evTouchHelpPortrait);
}

void HelpPortraitHandler::StartAnimation() {
    // Reads the scale only at rest and up, as a scale taken on the way or low would already hold
    // part of the zoom.
    if (isUp && !newTouch) highScale = Owner().LocalScale();
    RopePoints.back()->GetComponent<Rigidbody2D>()->velocity.x += swingPush;
    PortraitSound->PlaySound();
    timer = 0;
    newTouch = true;
    SetInactive();
    After(kRestTime, [this] { SetActive(); });
}

void HelpPortraitHandler::AdvanceMovement() {
    timer += DeltaTime();
    const float progress = Clamp01(timer / SpeedSec);
    // Halfway through a move lowness is 0.5 in both directions, so with limits of 1 and 2.4 each
    // spring is 1.7 long.
    const float lowness = isUp ? progress : 1 - progress;
    for (const auto& point : RopePoints)
        point->GetComponent<SpringJoint2D>()->distance = Lerp(MinDistance, MaxDistance, lowness);
    Owner().SetLocalScale(highScale * Lerp(1.0f, lowZoom, SmoothStep(lowness)));
    if (progress < 1) return;
    newTouch = false;
    isUp = !isUp;
}

void HelpPortraitHandler::LeanWithRope() {
    const Vec2 down = RopePoints.back()->Position2D() - RopePoints.front()->Position2D();
    // Straight down, as (0, -1), gives 0 degrees, and (1, -1) gives 45.
    Owner().SetAngle(glm::degrees(std::atan2(down.x, -down.y)));
}

void HelpPortraitSpriteHandler::OnFirstFrame() {
    const auto& character = CharacterDataHandler::Instance()->GetCharacter();
    // Without a current character the sprite is left unchanged.
    if (!character) return;
    Owner().GetComponent<SpriteRenderer>()->sprite =
        Sprite::Load(Concat("portraits/", character->PrefabName, "_CIRCO"));
}

Routine HelpPortraitReposition::RepositionHelpPortrait() {
    co_await Seconds(kRepositionDelay);
    OrluxExtensions::SetLocalZ(Owner(), kRepositionDepth);
}

}  // namespace ringlets
