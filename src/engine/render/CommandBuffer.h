#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace ringlets {

/// Draws into render textures that are recorded now and carried out, in order, by `Execute`.
class CommandBuffer {
public:
    /// Forgets the draws, the targets and the matrices.
    void Clear();

    // These hold for the draws recorded after them. A `second` target takes the shader's second output.
    void SetRenderTarget(std::shared_ptr<RenderTexture> first,
                         std::shared_ptr<RenderTexture> second = nullptr);
    void SetViewProjectionMatrices(const Mat4& view, const Mat4& projection);

    /// `properties` are copied now; the mesh and the material are read by `Execute`.
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& transform,
                  std::shared_ptr<const Material> material, const PropertyBlock& properties = {});

    void Execute();

private:
    struct Output {
        std::shared_ptr<RenderTexture> first, second;
        Mat4 viewProjection{1};

        bool operator==(const Output&) const = default;
    };
    struct Draw {
        Output output;
        std::shared_ptr<const Mesh> mesh;
        Mat4 transform;
        std::shared_ptr<const Material> material;
        PropertyBlock properties;
    };

    Output output;
    std::vector<Draw> draws;
    DrawList list;
};

/// Fills `destination` with `source`.
void Blit(const Texture& source, RenderTexture& destination);
/// Draws the material over all of `destination` (and `second`), with `source` as its "_MainTex".
void Blit(const Texture& source, RenderTexture& destination, const Material& material,
          RenderTexture* second = nullptr);

}  // namespace ringlets
