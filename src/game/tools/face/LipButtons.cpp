/*
 * Links the lipstick's button and its colour stains through events. A cue in the button's
 * animation pops the stains in one after another, and a touched stain posts its tip and colour.
 * The button swaps its own tip to match, hides the stains when the lipstick ends, and shows them
 * again after a matching tool refresh.
 */
#include "game/tools/face/LipButtons.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr std::string_view kLipstickTemplate = "LipTool";
constexpr float kPopTime = 0.25f;       // seconds
constexpr float kRefreshDelay = 0.05f;  // seconds, by when the old lipstick has hidden the stains

}  // namespace

void LipStainObject::Describe(Fields& fields) {
    ButtonTool::Describe(fields);
    fields("NormalColor", NormalColor);
    fields("ActiveColor", ActiveColor);
    fields("Punta", Punta);
}

void LipStainObject::OnCreate() {
    ButtonTool::OnCreate();
    CheckAndSetScale();
    Activate(false);
}

bool LipStainObject::TouchBegan(const MyTouch& t) {
    // The sprite's enabled state doubles as the touch switch, so a hidden stain takes no touches.
    if (!GetComponent<SpriteRenderer>()->Enabled() || !isTouchInsideWithRay(t)) return false;
    SendEvent();
    return true;
}

void LipStainObject::SendEvent() {
    ButtonSound->PlaySound();
    // The tag carries the tip's attachment, the sender tells which stain it was, and the parameter
    // holds the colour.
    Post(EventGame::evNewLipStain, Punta, this, NormalColor);
}

void LipStainObject::SetOrDestroy(bool show) {
    GetComponent<SpriteRenderer>()->SetEnabled(show);
    Rescale(show ? ScaleUp(kPopTime, false) : ScaleDown(kPopTime, false));
    // A hidden stain drops its chosen look, so it does not come back still marked.
    if (!show) Activate(false);
}

void LipStainObject::Activate(bool chosen) {
    GetComponent<SpriteRenderer>()->color = chosen ? NormalColor : ActiveColor;
}

void LipButtonTool::Describe(Fields& fields) {
    SkeletonButtonTool::Describe(fields);
    fields("SlotPunta", SlotPunta);
    fields("Stains", Stains);
    fields("AudioMacchia", AudioMacchia);
    fields("AudioTappo", AudioTappo);
    fields("AudioTappoFinal", AudioTappoFinal);
}

void LipButtonTool::Register() {
    SkeletonButtonTool::Register();
    Listen(EventGame::evNewLipStain, EventGame::evEndLipStick, EventGame::evStartLipStick,
           EventGame::evRefreshTool);
}

void LipButtonTool::OnEvent(const EventBase& event, std::string_view tag, Ref<Component>,
                            const Param& param) {
    if (event == EventGame::evNewLipStain) {
        skeletonAnimation->Figure().SetAttachment(SlotPunta, tag);
    } else if (event == EventGame::evEndLipStick) {
        // The routine must stop first, or it would go on showing stains after they were hidden.
        Stop(RefCor);
        SetStainsShown(false);
    } else if (event == EventGame::evStartLipStick) {
        // The first stain posts as if touched, so a new lipstick starts with a colour. The list
        // must not be empty.
        SetDefaultColor();
    } else if (const auto tool = param.As<SceneObject>();
               Active && tool && tool->Name() == kLipstickTemplate) {
        After(kRefreshDelay, [this] { RefreshStainObjects(); });
    }
}

bool LipButtonTool::BeganActions(const MyTouch& t) {
    if (Active || !isTouchInsideWithRay(t)) return false;
    // The flag is raised just for the call below, so code that runs inside it can tell a press by
    // the user.
    PressedByUser = true;
    InstantiateMe(true);
    PressedByUser = false;
    return true;
}

void LipButtonTool::SkeletonAnimationState_Event(const std::string& name) {
    // The handle is kept so that the end of the lipstick can stop the routine midway.
    if (name == "macchia" && Active) RefCor = Start(StainsAppear());
    if (name == "Tappo") AudioTappo->PlaySound();
    if (name == "TappoFinale") AudioTappoFinal->PlaySound();
}

void LipButtonTool::SetStainsShown(bool shown) {
    for (const auto& stain : Stains) {
        // The lipstick also ends with the scene, when a stain may have gone before it.
        if (stain && stain->Owner().ActiveInHierarchy()) stain->SetOrDestroy(shown);
    }
}

Routine LipButtonTool::StainsAppear() {
    for (const auto& stain : Stains) {
        AudioMacchia->PlaySound();
        stain->SetOrDestroy(true);
        // The wait equals the pop time, so each stain has its turn to grow: the third starts after
        // about 0.5 seconds.
        co_await Seconds(kPopTime);
    }
}

}  // namespace ringlets
