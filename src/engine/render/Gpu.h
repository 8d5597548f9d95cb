#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Program.h"

namespace ringlets {

/// Everything that talks to OpenGL. It is made, with the context, when a picture is first needed, and
/// what it still holds at its end goes with the context. Game code has no need of it.
class Gpu final : public Object {
public:
    Gpu();

    /// A `second` target takes a shader's second output.
    void SetTargets(const RenderTexture& first, const RenderTexture* second = nullptr);
    /// Draws into the window from now on, inside the letterbox, whose bars it clears.
    void SetWindowTarget();
    void Clear(const Color& color);
    void Draw(const DrawList& list);
    /// Copies between textures of one size, pixel for pixel.
    void Copy(const RenderTexture& source, const RenderTexture& destination);
    /// The premultiplied pixels.
    Image Read(const RenderTexture& texture);
    /// Waits until all that was asked for is drawn.
    void Finish();
    /// The seconds that `SetTargets`, `Draw` and `Read` have taken so far, for telling the game's time from
    /// the driver's.
    double BusyTime() const { return busyTime; }

    /// Changes a part of a texture that it holds.
    void Patch(const Texture& texture, const Image& premultiplied, IVec2 corner);
    void Drop(const Texture& texture);
    /// Keeps what the list shows from being dropped to make room during this frame.
    void KeepTexturesOf(const DrawList& list);
    /// Drops the baked textures that were not drawn for a while.
    void DropIdleTextures();

private:
    struct Viewport {
        IVec2 corner{0}, size{0};
    };

    /// Binds the texture to the active unit, uploading it if need be, and returns its name.
    unsigned Bind(const Texture& texture);
    void Upload(const Texture& texture);
    /// Drops the baked textures that were drawn longest ago, until another would fit in the budget.
    void MakeRoomFor(const Texture& texture);
    void BindForReading(const RenderTexture& texture);
    void SetViewport(const Viewport& newViewport);
    void SetClip(const std::optional<Rect>& clip);
    const Program& Use(const Material* material);
    void SetProperties(const Program& program, const DrawList::Batch& batch);

    std::map<std::tuple<std::string, Material::Keywords>, Program, std::less<>> programs;
    const Program* currentProgram = nullptr;
    std::vector<std::weak_ptr<const Texture>> reloadable;
    std::shared_ptr<Texture> white;
    unsigned drawFramebuffer = 0, readFramebuffer = 0;
    Viewport viewport;
    double busyTime = 0;
};

inline Gpu& TheGpu() {
    return AppState<Gpu>();
}

}  // namespace ringlets
