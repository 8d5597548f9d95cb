/*
 * Records mesh draws, each with a copy of the output in force at that moment, and later feeds them
 * to the GPU through one reused DrawList. Changing the targets or matrices touches only what later
 * draws copy, so a target has to be set before the first draw. The two free functions fill one
 * texture from another at once, without recording anything.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/core/Error.h"
#include "engine/render/Gpu.h"

namespace ringlets {

void CommandBuffer::Clear() {
    draws.clear();
    output = {};
}

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> first,
                                    std::shared_ptr<RenderTexture> second) {
    output.first = std::move(first);
    output.second = std::move(second);
}

void CommandBuffer::SetViewProjectionMatrices(const Mat4& view, const Mat4& projection) {
    output.viewProjection = projection * view;
}

void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& transform,
                             std::shared_ptr<const Material> material, const PropertyBlock& properties) {
    if (!output.first || !mesh) throw Error{"DrawMesh needs a mesh, and SetRenderTarget before it"};
    draws.push_back({output, std::move(mesh), transform, std::move(material), properties});
}

void CommandBuffer::Execute() {
    // The draws are kept, so a second call repeats them until Clear. Only neighbours of equal
    // output share a list: outputs A, A, B, A take three.
    for (auto draw = draws.begin(); draw != draws.end();) {
        const Output& shared = draw->output;
        list.Begin(shared.viewProjection);
        for (; draw != draws.end() && draw->output == shared; ++draw) {
            list.SetTransform(draw->transform);
            // The list keeps these pointers, which hold because `draws` stays unchanged until the
            // list is drawn.
            list.SetMaterial(draw->material.get(), &draw->properties);
            list.AddMesh(*draw->mesh);
        }
        TheGpu().SetTargets(*shared.first, shared.second.get());
        TheGpu().Draw(list);
    }
}

void Blit(const Texture& source, RenderTexture& destination) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(&source);
    if (drawn && drawn->Size() == destination.Size()) return TheGpu().Copy(*drawn, destination);
    Material copying;
    // Replace overwrites the old content even where the source is transparent.
    copying.blending = Blending::Replace;
    Blit(source, destination, copying);
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material,
          RenderTexture* second) {
    DrawList list;
    list.SetMaterial(&material);
    // A fresh list has identity matrices, so this rectangle covers the view's whole -1..1.
    list.AddQuad(&source, {-1, -1, 2, 2}, {0, 0, 1, 1});
    TheGpu().SetTargets(destination, second);
    TheGpu().Draw(list);
}

}  // namespace ringlets
