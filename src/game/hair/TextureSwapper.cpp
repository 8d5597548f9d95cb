/*
 * Adds a twentieth to a counter on each call of Swap and shows the next phase once the counter
 * passes the current index, wrapping to the first.
 */
#include "game/hair/TextureSwapper.h"

#include "engine/render/RenderFields.h"

namespace ringlets {

void TextureSwapper::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("AssetMaterial", AssetMaterial);
}

void TextureSwapper::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    mRender = GetComponent<MeshRenderer>();
    if (AssetMaterial) mRender->SetMaterial(AssetMaterial);
}

void TextureSwapper::Swap(std::span<const std::shared_ptr<Texture>> phases) {
    constexpr float kProgress = 0.05f;
    TextureIndex += kProgress;
    // At index 1 a total of 0.95 changes nothing; the swap comes once it exceeds 1.
    if (phases.empty() || TextureIndex <= static_cast<float>(currentTexture)) return;
    if (++currentTexture >= phases.size()) {
        TextureIndex = 0;
        currentTexture = 0;
    }
    mRender->OwnMaterial()->SetMainTexture(phases[currentTexture]);
}

}  // namespace ringlets
