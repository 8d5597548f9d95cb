#pragma once

#include "engine/render/Renderer.h"

namespace ringlets {

/// Draws a mesh with its material's main texture. Meshes are never culled.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override {
        Renderer::Describe(fields);
        fields("mesh", mesh);
    }

    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds{}; }

    void Submit(DrawList& list) override {
        if (mesh) list.AddMesh(*mesh);
    }

    std::shared_ptr<Mesh> mesh;
};

}  // namespace ringlets
