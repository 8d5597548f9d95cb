/*
 * Opens a texture button into a row of choices that appear one after another. A press first
 * applies the default choice and then starts the button's animation, whose event keys each reveal
 * the next choice. When a tool of another kind is taken up, the closing event hides the choices
 * and puts the button down.
 */
#include "game/tools/buttons/TextureTool.h"

#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float kPopTime = 0.25f;  // seconds

}  // namespace

void TextureSelection::Describe(Fields& fields) {
    ButtonTool::Describe(fields);
    fields("ImageOn", ImageOn);
    fields("ImageOff", ImageOff);
}

bool TextureSelection::TouchBegan(const MyTouch& t) {
    // A choice that is not shown has its renderer switched off and must not react to a finger.
    if (!GetComponent<SpriteRenderer>()->Enabled() || !isTouchInsideWithRay(t)) return false;
    InstantiateMe(true);
    return true;
}

void TextureSelection::SetOrDestroy(bool set) {
    // The range has to be settled before `ScaleUp` or `ScaleDown` reads it: here it runs from 0 to
    // 1.
    CheckAndSetScale();
    GetComponent<SpriteRenderer>()->SetEnabled(set);
    Rescale(set ? ScaleUp(kPopTime, false) : ScaleDown(kPopTime, false));
    if (!set) Deselected();
}

void TextureSelection::Selected() {
    GetComponent<SpriteRenderer>()->sprite = ImageOn;
}

void TextureSelection::Deselected() {
    GetComponent<SpriteRenderer>()->sprite = ImageOff;
}

void TextureTool::Describe(Fields& fields) {
    SkeletonButtonTool::Describe(fields);
    fields("Buttons", Buttons);
    fields("AudioPlayer", AudioPlayer);
}

void TextureTool::Register() {
    SkeletonButtonTool::Register();
    Listen(EventGame::evTextureToolsEnded);
}

void TextureTool::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    if (!Active) return;
    SetChoicesShown(false);
    Deselected();
}

bool TextureTool::BeganActions(const MyTouch& t) {
    if (Active || !isTouchInsideWithRay(t)) return false;
    SetDefault();
    Selected();
    return true;
}

void TextureTool::SetChoicesShown(bool shown) {
    for (const auto& button : Buttons) button->SetOrDestroy(shown);
    // The next opening has to reveal the choices from the first one again.
    if (!shown) texAppeared = 0;
}

void TextureTool::SkeletonAnimationState_Event(const std::string& name) {
    // With three choices, the first three keys reveal one each and a fourth is ignored, which
    // keeps the index in range.
    if (name != "macchia" || texAppeared >= Buttons.size()) return;
    AudioPlayer->PlaySound();
    Buttons[texAppeared++]->SetOrDestroy(true);
}

}  // namespace ringlets
