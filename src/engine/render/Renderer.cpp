/*
 * Registers a renderer with the render world while it is live, tests it against a camera's layer
 * mask, and gives it a private material on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace ringlets {

void Renderer::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("depthOffset", depthOffset);
    fields("material", material);
}

void Renderer::OnEnable() {
    TheRenderWorld().Add(*this);
}

void Renderer::OnDisable() {
    TheRenderWorld().Remove(*this);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // After `SetMaterial` the two pointers differ, so the next call clones the new material. Both
    // start out null and equal, hence the separate null test.
    if (!material || material != ownCopy) {
        material = ownCopy = material ? material->Clone() : std::make_shared<Material>();
        material->name += " (Instance)";
    }
    return material;
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask.Has(Owner().Layer());
}

}  // namespace ringlets
