#pragma once

#include <memory>
#include <span>

#include "engine/render/MeshRenderer.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Steps its object's texture through a list of phases as a finger works on it.
class TextureSwapper final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// The first call shows the second phase; each later phase takes about twenty calls.
    void Swap(std::span<const std::shared_ptr<Texture>> phases);

private:
    std::shared_ptr<Material> AssetMaterial;
    Ref<MeshRenderer> mRender;
    float TextureIndex = 0;
    std::size_t currentTexture = 0;
};

}  // namespace ringlets
