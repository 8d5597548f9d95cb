#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/render/Material.h"
#include "painting/canvas/PaintProperties.h"

namespace ringlets {

/// What every wrapper of a painting material has: the material, the canvas and the region mask.
class PaintPass {
public:
    using TexturePtr = std::shared_ptr<Texture>;

    /// Without a material it wraps a plain one, so that a scene may leave out what it never uses.
    explicit PaintPass(std::shared_ptr<Material> wrapped)
        : material{wrapped ? std::move(wrapped) : std::make_shared<Material>()} {}
    virtual ~PaintPass() = default;

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void EnableKeyword(std::string_view keyword) { material->EnableKeyword(keyword); }
    void DisableKeyword(std::string_view keyword) { material->DisableKeyword(keyword); }

    TexturePtr MainTexture() const { return Read<TexturePtr>(kMainTexProperty); }
    void SetMainTexture(const TexturePtr& value) { Write(kMainTexProperty, value); }
    TexturePtr MaskTexture() const { return Read<TexturePtr>(paint::kMaskTex); }
    void SetMaskTexture(const TexturePtr& value) { Write(paint::kMaskTex, value); }

    // Where the line art is on the screen, in pixels: its lower left corner, its centre and its scale.
    Vec2 OriginMaskImage() const { return Read<Vec2>(paint::kOriginMaskImage); }
    void SetOriginMaskImage(Vec2 value) { Write(paint::kOriginMaskImage, value); }
    Vec2 MaskCenterInPixel() const { return Read<Vec2>(paint::kMaskCenterInPixel); }
    void SetMaskCenterInPixel(Vec2 value) { Write(paint::kMaskCenterInPixel, value); }
    float ImageScaling() const { return Read<float>(paint::kImageScaling); }
    void SetImageScaling(float value) { Write(paint::kImageScaling, value); }

protected:
    /// Where a property's value is kept.
    virtual PropertyBlock& Home(PropertyId id) const { return *material; }

    template <class T>
    T Read(PropertyId id) const {
        if constexpr (std::is_same_v<T, TexturePtr>) {
            return Home(id).GetTexture(id);
        } else if constexpr (std::is_same_v<T, Color>) {
            return Home(id).GetColor(id);
        } else if constexpr (std::is_same_v<T, float>) {
            return Home(id).GetFloat(id);
        } else {
            return Home(id).GetVector(id);
        }
    }
    void Write(PropertyId id, const TexturePtr& value) { Home(id).SetTexture(id, value); }
    void Write(PropertyId id, const Color& value) { Home(id).SetColor(id, value); }
    void Write(PropertyId id, Vec2 value) { Home(id).SetVector(id, value); }
    void Write(PropertyId id, float value) { Home(id).SetFloat(id, value); }

private:
    std::shared_ptr<Material> material;
};

/// The pass that lets drips run on by one frame.
class DripExpandMaterial final : public PaintPass {
public:
    using PaintPass::PaintPass;

    TexturePtr TimerTexture() const { return Read<TexturePtr>(paint::kDripTimerTex); }
    void SetTimerTexture(const TexturePtr& value) { Write(paint::kDripTimerTex, value); }
    Vec2 PixelSize() const { return Read<Vec2>(paint::kPixelSize); }
    void SetPixelSize(Vec2 value) { Write(paint::kPixelSize, value); }
    float DeltaTime() const { return Read<float>(paint::kDeltaTime); }
    void SetDeltaTime(float value) { Write(paint::kDeltaTime, value); }
};

}  // namespace ringlets
