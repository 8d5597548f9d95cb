/*
 * Typed access to the shader values of the brush, drip and fill passes. A getter and its setter
 * both go through Home, inherited from PaintPass, so they agree on where a value is kept. Here
 * Home picks the property block unless IsOnMaterial claims the property for the material, so a
 * derived pass moves a value by overriding that one test. PainterDrawMeshes hands the block and
 * the material together to each stamp it records, while a fill is blitted with the material alone.
 */
#pragma once

#include <string>

#include "painting/canvas/PaintPass.h"

namespace ringlets {

/// The names double as shader keywords.
enum class PaintBlendMode { ALPHA_BLEND, HSV_BLEND };

/// The pass that stamps a brush. Its values live in a property block, which each stamp copies; its
/// keywords live on the material.
class PaintMaterial : public PaintPass {
public:
    using PaintPass::PaintPass;

    const PropertyBlock& GetPropertyBlock() const { return block; }
    /// Takes over the other's values and keywords, and those textures that it has.
    void CopyFrom(const PaintMaterial& other);
    // Clears every keyword on the shared material, whoever enabled it, so a caller has to enable
    // again what it still needs, as PainterBrush::UpdateBrushValues does.
    void ResetKeywords() { GetMaterial()->keywords.clear(); }
    void SetBlendMode(PaintBlendMode blendMode);
    std::string ToString() const;

    TexturePtr BgTexture() const { return Read<TexturePtr>(paint::kBgTex); }
    void SetBgTexture(const TexturePtr& value) { Write(paint::kBgTex, value); }
    TexturePtr RainbowTex() const { return Read<TexturePtr>(paint::kRainbowTex); }
    void SetRainbowTex(const TexturePtr& value) { Write(paint::kRainbowTex, value); }
    TexturePtr GlitterTex() const { return Read<TexturePtr>(paint::kGlitterTex); }
    void SetGlitterTex(const TexturePtr& value) { Write(paint::kGlitterTex, value); }
    TexturePtr BrushTexture() const { return Read<TexturePtr>(paint::kBrushTex); }
    void SetBrushTexture(const TexturePtr& value) { Write(paint::kBrushTex, value); }
    Vec2 BrushScale() const { return Read<Vec2>(paint::kBrushScale); }
    void SetBrushScale(Vec2 value) { Write(paint::kBrushScale, value); }
    float BrushWeight() const { return Read<float>(paint::kBrushWeight); }
    void SetBrushWeight(float value) { Write(paint::kBrushWeight, value); }
    float HSVBlendRatio() const { return Read<float>(paint::kHSVBlendRatio); }
    void SetHSVBlendRatio(float value) { Write(paint::kHSVBlendRatio, value); }
    Vec2 BrushRotate() const { return Read<Vec2>(paint::kBrushRotate); }
    void SetBrushRotate(Vec2 value) { Write(paint::kBrushRotate, value); }
    Color BrushColor() const { return Read<Color>(paint::kControlColor); }
    void SetBrushColor(Color value) { Write(paint::kControlColor, value); }
    Vec2 PaintUV() const { return Read<Vec2>(paint::kPaintUV); }
    void SetPaintUV(Vec2 value) { Write(paint::kPaintUV, value); }
    float MaskMin() const { return Read<float>(paint::kIDMaskMin); }
    void SetMaskMin(float value) { Write(paint::kIDMaskMin, value); }
    float MaskMax() const { return Read<float>(paint::kIDMaskMax); }
    void SetMaskMax(float value) { Write(paint::kIDMaskMax, value); }
    // Read has no form for bool, so the flag is kept as a float. The exact comparison holds
    // because the setter writes only 0 or 1.
    bool IsEraser() const { return Read<float>(paint::kIsEraser) == 1; }
    void SetIsEraser(bool value) { Write(paint::kIsEraser, value ? 1.0f : 0.0f); }

protected:
    // Both branches must be lvalues of one type, which works because a Material is itself a
    // PropertyBlock.
    PropertyBlock& Home(PropertyId id) const override { return IsOnMaterial(id) ? *GetMaterial() : block; }
    // By default nothing is claimed, so a plain brush keeps even its canvas and mask textures in
    // the block.
    virtual bool IsOnMaterial(PropertyId id) const { return false; }

private:
    // Mutable because Home is const, as the getters need, and yet returns a reference that the
    // setters write through.
    mutable PropertyBlock block;
};

/// The brush pass that also starts drips.
class DripPaintMaterial final : public PaintMaterial {
public:
    using PaintMaterial::PaintMaterial;

    TexturePtr TimerTexture() const { return Read<TexturePtr>(paint::kDripTimerTex); }
    void SetTimerTexture(const TexturePtr& value) { Write(paint::kDripTimerTex, value); }
    float Viscosity() const { return Read<float>(paint::kBrushViscosity); }
    void SetViscosity(float value) { Write(paint::kBrushViscosity, value); }
    float DripDuration() const { return Read<float>(paint::kDripDuration); }
    void SetDripDuration(float value) { Write(paint::kDripDuration, value); }

private:
    bool IsOnMaterial(PropertyId id) const override;
};

/// A pass over the whole canvas. Such a pass sees no property block, so what it needs is on the material.
class FloodFillPaintMaterial final : public PaintMaterial {
public:
    using PaintMaterial::PaintMaterial;

    int CurrentFrame() const { return GetMaterial()->GetInt(paint::kCurrentFrame); }
    // Goes straight to the material because Read and Write have no integer form. A frame number in
    // the block would not reach the fill's blit.
    void SetCurrentFrame(int frame) { GetMaterial()->SetInt(paint::kCurrentFrame, frame); }

private:
    bool IsOnMaterial(PropertyId id) const override;
};

}  // namespace ringlets
