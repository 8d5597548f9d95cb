#pragma once

#include <memory>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "painting/canvas/Entity.h"
#include "painting/canvas/OrluxPaintUtility.h"
#include "painting/canvas/PaintMaterial.h"

namespace ringlets {

/// Owns the canvas and the materials that draw into it. Its scene calls `SetupRenderers`, then
/// `SetupCanvas`, picks a brush and a colour, and only then sets `EnablePainting`.
class OrluxPainter final : public Entity {
public:
    using BlendMode = PaintBlendMode;

    /// A painting scene shows this many screen pixels of each world unit, around the origin.
    static constexpr float kPixelsPerUnit = 100;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The line art, the border art, an empty renderer for the mask and the background are required.
    void SetupRenderers(Ref<SpriteRenderer> source, Ref<SpriteRenderer> border, Ref<SpriteRenderer> mask,
                        Ref<SpriteRenderer> bg, Ref<SpriteRenderer> glitter, Ref<SpriteRenderer> final);
    /// Takes effect only before `SetupCanvas`.
    void SetBorderColorAndThreshold(std::uint8_t sdfThreshold, Color32 BorderColor);
    void SetupCanvas();

    /// What `RtCamera` sees, with `scaling` screen pixels to each of its own.
    std::shared_ptr<Texture> TakeSnapshot(float scaling);
    std::shared_ptr<Texture> TakeSnapshot() { return TakeSnapshot(designResToActualResScaling); }
    /// A snapshot for which `picture` is active; afterwards it is not.
    std::shared_ptr<Texture> TakeSnapshotWith(SceneObject& picture);
    /// Restores the empty canvas, and ends the fills and drips that are running.
    void ResetDraw();
    void FixBorders();

    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode mode);
    /// Gives a pass the region mask that `UseOriginalMask` chooses, with its keyword.
    void ApplyMask(PaintPass& pass);

    // The passes, from `SetupCanvas` on.
    PaintMaterial& CurrentPaintMaterial() const;
    void SetCurrentPaintMaterial(PaintMaterial& material) { currentPaintMaterial = &material; }
    PaintMaterial& GetPaintMaterial() { return passes.value().main; }
    DripPaintMaterial& GetDripPaintMaterial() { return passes.value().dripPaint; }
    DripExpandMaterial& GetDripExpandMaterial() { return passes.value().dripExpand; }
    FloodFillPaintMaterial& GetFloodFillPaintMaterial() { return passes.value().floodFill; }
    FloodFillPaintMaterial& FixBordersMaterial() { return passes.value().fixBorders; }
    OrluxPaintUtility& Utility() { return utility.value(); }

    Ref<Camera> RtCamera;
    bool EnableFixBorders = false;
    bool DripEnabled = false;
    bool UseOriginalMask = false;
    bool EnablePainting = false;
    /// Keeps strokes and stamps inside the region where they began.
    bool IsMagicBorderActive = false;

    // What `SetupCanvas` makes.
    float AspectRatio = 1;
    Ref<Camera> PaintingCamera;
    std::shared_ptr<Sprite> BorderSprite;
    std::shared_ptr<Texture> TextureDraw;                // the empty canvas
    std::shared_ptr<RenderTexture> ObjectRenderTexture;  // the canvas
    std::shared_ptr<RenderTexture> DripTimerTexture;

private:
    struct Passes {
        PaintMaterial main;
        DripPaintMaterial dripPaint;
        DripExpandMaterial dripExpand;
        FloodFillPaintMaterial floodFill;
        FloodFillPaintMaterial fixBorders;
    };

    void SetupMaskTexture();
    void InitPainter();
    void InitDrips();
    void ExpandDrips();

    int paintThreshold = 10;
    Color borderColor = kBlack;
    Vec2 targetDrawingResolution{1000, 680};
    Color closedAreaColor = kWhite;
    Ref<MeshRenderer> objectRenderer;
    std::shared_ptr<Material> paintMainMaterial, floodFillPaintMaterial, fixBordersMaterial;
    std::shared_ptr<Material> dripPaintMaterial, dripExpandMaterial;
    BlendMode blend = BlendMode::ALPHA_BLEND;

    float designResToActualResScaling = 1;  // screen pixels to a canvas pixel
    std::shared_ptr<Material> objectMaterial;
    Ref<SpriteRenderer> sourceRenderer, borderRenderer, maskRenderer, backgroundRenderer;
    Ref<SpriteRenderer> glitterRenderer, finalImageRenderer;
    std::optional<Passes> passes;
    PaintMaterial* currentPaintMaterial = nullptr;  // one of `passes`
    std::optional<OrluxPaintUtility> utility;
};

}  // namespace ringlets
