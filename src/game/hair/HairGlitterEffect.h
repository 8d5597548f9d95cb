#pragma once

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Switches a strand between its own material and one that glitters.
class HairGlitterEffect final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    void SwapMaterial();
    void ResetMaterial();
    bool IsGlitter() const { return currentMaterial != nullptr; }
    /// Sets the texture of both materials.
    void SetBothTexture(const std::shared_ptr<Texture>& tex);

private:
    std::shared_ptr<Material> GlitterMat;
    Ref<MeshRenderer> mRender;
    std::shared_ptr<Material> currentMaterial;  // the strand's own, put aside while it glitters
};

}  // namespace ringlets
