/*
 * Dresses the title scene. SimpleButton fades through its animator on the events it is given,
 * while the two aspect changers swap a texture or a sprite once, on their first frame, if it is
 * Christmas.
 */
#include "game/scenes/title/Decorations.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Constants.h"

namespace ringlets {

void SimpleButton::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("OtherEventButtons", OtherEventButtons);
}

void SimpleButton::Register() {
    for (const EventBase& event : OtherEventButtons) Listen(event);
}

void SimpleButton::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    GetComponent<Animator>()->SetTrigger("fade");
}

void MaterialAspectChanger::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!Constants::IS_CHRISTMAS()) return;
    Material& material = *GetComponent<MeshRenderer>()->OwnMaterial();
    // The seasonal picture is found by the ordinary one's name under XMAS_PATH. When there is
    // none, the ordinary one stays.
    if (const auto festive = Texture::Load(Constants::XMAS_PATH + material.MainTexture()->name)) {
        material.SetMainTexture(festive);
    }
}

void SpriteAspectChanger::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    if (!Constants::IS_CHRISTMAS()) return;
    // A reference, so that the assignment below changes the renderer's own sprite.
    std::shared_ptr<Sprite>& sprite = GetComponent<SpriteRenderer>()->sprite;
    if (const auto festive = Sprite::Load(Constants::XMAS_PATH + sprite->name)) sprite = festive;
}

}  // namespace ringlets
