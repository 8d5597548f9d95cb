/*
 * Paints the lips in a colour that arrives by event. Registering announces the lipstick, the
 * button answers through its first stain, and that stain's event sets the colour that later moves
 * pass to each lip. Destroying the tool announces the end, which hides the stains.
 */
#include "game/tools/face/LipStickTool.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/scenes/SceneManager.h"
#include "game/character/face/FaceElements.h"
#include "game/tools/face/LipButtons.h"

namespace ringlets {

void LipStickTool::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("tip", tip);
}

void LipStickTool::OnDestroy() {
    HairTool::OnDestroy();
    const auto scenes = SceneManager::Existing();
    // Nothing is posted without a scene manager or during a scene transition.
    if (scenes && !scenes->TransitionActive()) Post(EventGame::evEndLipStick);
}

void LipStickTool::Register() {
    HairTool::Register();
    Listen(EventGame::evNewLipStain);
    // Listening comes first, so that the stain event sent in answer is heard.
    Post(EventGame::evStartLipStick);
}

void LipStickTool::OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                           const Param& param) {
    HairTool::OnEvent(event, tag, sender, param);
    // A repeat from the stain already selected changes nothing.
    if (event != EventGame::evNewLipStain || CurrentSelected == sender) return;
    // The first choice has no earlier stain to reset.
    if (CurrentSelected) CurrentSelected->Activate(false);
    CurrentSelected = sender.As<LipStainObject>();
    CurrentSelected->Activate(true);
    // The event must carry a colour, which both the tip and later strokes use.
    tip->color = currentColor = param.Get<Color>();
}

void LipStickTool::InitializeData(bool forceInitialization) {
    HairTool::InitializeData(forceInitialization);
    if (Lips.empty() || forceInitialization) Lips = FindComponents<LipElement>();
}

bool LipStickTool::BeganActions(const MyTouch& t) {
    if (!Evaluate()) return false;
    ResetPosition(t);
    Post(EventGame::evToolAnim, this);
    return true;
}

void LipStickTool::MoveActions(const MyTouch&) {
    for (const auto& lip : Lips) lip->AddAlpha(Distance, currentPosition.x, currentPosition.y, currentColor);
}

void LipStickTool::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    Post(EventGame::evToolStop, this);
}

}  // namespace ringlets
