/*
 * Builds the canvas of a painting scene and keeps it up to date. `SetupCanvas` clones the
 * materials, takes snapshots of the scene's pictures through `RtCamera`, and makes from the line
 * art's snapshot the render texture that the object shows. `TextureDraw` stays as the empty
 * picture, from which `ResetDraw` restores `ObjectRenderTexture`. While drips are active, each
 * late update moves them on. `SetupRenderers` has to come before `SetupCanvas`, which uses the
 * renderers at once.
 */
#include "painting/canvas/OrluxPainter.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/CommandBuffer.h"
#include "painting/canvas/PainterBrush.h"
#include "painting/canvas/PainterDrawMeshes.h"
#include "painting/canvas/PainterMask.h"

namespace ringlets {

namespace {

constexpr std::string_view kPaintableLayer = "Paintable";
constexpr int kFrameRate = 60;
// Makes a drip step a fifth of a canvas pixel.
constexpr float kDripStepsPerPixel = 5;

}  // namespace

void OrluxPainter::Describe(Fields& fields) {
    fields("paintThreshold", paintThreshold);
    fields("borderColor", borderColor);
    fields("targetDrawingResolution", targetDrawingResolution);
    fields("closedAreaColor", closedAreaColor);
    fields("objectRenderer", objectRenderer);
    fields("RtCamera", RtCamera);
    fields("paintMainMaterial", paintMainMaterial);
    fields("floodFillPaintMaterial", floodFillPaintMaterial);
    fields("EnableFixBorders", EnableFixBorders);
    fields("fixBordersMaterial", fixBordersMaterial);
    fields("DripEnabled", DripEnabled);
    fields("dripPaintMaterial", dripPaintMaterial);
    fields("dripExpandMaterial", dripExpandMaterial);
    fields("UseOriginalMask", UseOriginalMask);
    fields("blend", blend);
    fields("EnablePainting", EnablePainting);
}

void OrluxPainter::OnLateUpdate() {
    if (DripTimerTexture && Get<PainterBrush>()->IsDripActive) ExpandDrips();
}

void OrluxPainter::OnDestroy() {
    // This material is the renderer's shared one, not a clone, and would go on holding the canvas
    // texture.
    if (objectMaterial) objectMaterial->SetMainTexture(nullptr);
}

void OrluxPainter::SetupRenderers(Ref<SpriteRenderer> source, Ref<SpriteRenderer> border,
                                  Ref<SpriteRenderer> mask, Ref<SpriteRenderer> bg,
                                  Ref<SpriteRenderer> glitter, Ref<SpriteRenderer> final) {
    sourceRenderer = source;
    borderRenderer = border;
    maskRenderer = mask;
    backgroundRenderer = bg;
    glitterRenderer = glitter;
    finalImageRenderer = final;
}

void OrluxPainter::SetBorderColorAndThreshold(std::uint8_t sdfThreshold, Color32 BorderColor) {
    paintThreshold = sdfThreshold;
    borderColor = Color::FromBytes(BorderColor);
}

void OrluxPainter::SetupCanvas() {
    // Copies, so that a shared material does not keep this painter's textures alive.
    const auto own = [](const std::shared_ptr<Material>& material) {
        return material ? material->Clone() : nullptr;
    };
    passes = Passes{PaintMaterial{own(paintMainMaterial)}, DripPaintMaterial{own(dripPaintMaterial)},
                    DripExpandMaterial{own(dripExpandMaterial)},
                    FloodFillPaintMaterial{own(floodFillPaintMaterial)},
                    FloodFillPaintMaterial{own(fixBordersMaterial)}};
    // `currentPaintMaterial` points into `passes`, so this has to wait until `passes` is filled.
    // `SetBlend` in turn needs the pointer to reach the material.
    SetCurrentPaintMaterial(passes->main);
    SetBlend(blend);
    PaintingCamera = Camera::Main();
    AspectRatio = TheScreen().Aspect();
    TheWindow().SetVerticalSync(false);
    TheScreen().targetFrameRate = kFrameRate;
    objectMaterial = objectRenderer->SharedMaterial();
    // Without a material on the object the passes exist, but the utility, the mask and the canvas
    // do not.
    if (!objectMaterial) return;

    utility.emplace(borderColor.ToBytes(), closedAreaColor.ToBytes(), paintThreshold);
    const Vec2 scaling = Vec2{TheScreen().Size()} / targetDrawingResolution;
    // The tighter side decides. A 2000 by 1020 screen against 1000 by 680 gives 2 and 1.5, so 1.5
    // is used and snapshots are 1333 by 680.
    designResToActualResScaling = std::min(scaling.x, scaling.y);
    // What no picture covers then belongs to the outside region.
    RtCamera->clearFlags = Camera::ClearFlags::SolidColor;
    RtCamera->backgroundColor = Color::FromBytes(OrluxPaintUtility::MaskPixel(OrluxPaintUtility::kOutsideId));
    sourceRenderer->color = kWhite;
    BorderSprite = sourceRenderer->sprite;
    // Comes last, because its snapshots use the scaling and the camera's clear colour set above.
    SetupMaskTexture();
}

std::shared_ptr<Texture> OrluxPainter::TakeSnapshot(float scaling) {
    const Vec2 screen = TheScreen().Size();
    const auto target = RenderTexture::Temporary({ToInt(screen.x / scaling), ToInt(screen.y / scaling)});
    // An orthographic size is half the visible height in world units: 1080 pixels give 5.4.
    RtCamera->orthographicSize = screen.y / (2 * kPixelsPerUnit);
    RtCamera->targetTexture = target;
    RtCamera->Render();
    // Touches are converted through this camera, and must come out in screen pixels.
    RtCamera->targetTexture = nullptr;
    // From here on the camera draws only when `Render` is called, unless it is enabled again.
    RtCamera->SetEnabled(false);
    // The target is temporary, so its pixels go into a texture that can be kept.
    return Texture::Create(target->Pixels());
}

void OrluxPainter::ResetDraw() {
    // Before the canvas exists there is nothing to restore.
    if (!TextureDraw || !ObjectRenderTexture) return;
    // Running routines end first, so that they do not go on painting over the restored canvas.
    Get<PainterDrawMeshes>()->StopAllRoutines();
    if (DripTimerTexture) DripTimerTexture->Clear(kBlack);
    Blit(*TextureDraw, *ObjectRenderTexture);
    if (EnableFixBorders) FixBorders();
}

void OrluxPainter::FixBorders() {
    LogMessage("Fixing Border AAAAAAA");
    // The pass needs the canvas as its input and writes to it as well, so it reads from a copy.
    const auto copy = RenderTexture::Temporary(ObjectRenderTexture->Size());
    Blit(*ObjectRenderTexture, *copy);
    // Done on each call, as `UseOriginalMask` may have changed since the last one.
    ApplyMask(FixBordersMaterial());
    Blit(*copy, *ObjectRenderTexture, *FixBordersMaterial().GetMaterial());
}

void OrluxPainter::SetBlend(BlendMode mode) {
    blend = mode;
    // Before `SetupCanvas` the mode is only stored, and is applied there. Afterwards it reaches
    // just the current material, not the other passes.
    if (currentPaintMaterial) currentPaintMaterial->SetBlendMode(mode);
}

void OrluxPainter::ApplyMask(PaintPass& pass) {
    const auto mask = Get<PainterMask>();
    // Keyword and texture are switched together, so that the shader reads the kind of mask it is
    // given.
    UseOriginalMask ? pass.EnableKeyword(paint::kOriginalMask) : pass.DisableKeyword(paint::kOriginalMask);
    pass.SetMaskTexture(UseOriginalMask ? mask->OriginalMaskTexture : mask->FullScreenMaskTexture);
}

PaintMaterial& OrluxPainter::CurrentPaintMaterial() const {
    if (!currentPaintMaterial) throw Error{"the painter has no material before SetupCanvas"};
    return *currentPaintMaterial;
}

void OrluxPainter::SetupMaskTexture() {
    Get<PainterMask>()->SetupMask(*sourceRenderer, *maskRenderer);
    SceneObject& background = backgroundRenderer->Owner();
    // The background shares the paintable layer only while the snapshots are taken, and goes back
    // to the default one below.
    background.SetLayer(LayerNamed(kPaintableLayer));
    TextureDraw = TakeSnapshotWith(sourceRenderer->Owner());
    if (finalImageRenderer) {
        SceneObject& reference = finalImageRenderer->Owner();
        reference.SetLayer(LayerNamed(kPaintableLayer));
        // The finished picture, where there is one, becomes the main pass's rainbow texture.
        passes->main.SetRainbowTex(TakeSnapshotWith(reference));
        reference.SetLayer(kDefaultLayer);
    }
    background.SetLayer(kDefaultLayer);
    background.SetActive(false);
    InitPainter();
}

std::shared_ptr<Texture> OrluxPainter::TakeSnapshotWith(SceneObject& picture) {
    picture.SetActive(true);
    auto snapshot = TakeSnapshot();
    // Switched off again, so that one picture does not show up in the next one's snapshot.
    picture.SetActive(false);
    return snapshot;
}

void OrluxPainter::InitPainter() {
    ObjectRenderTexture =
        OrluxPaintUtility::SetupRenderTexture(*TextureDraw, kMainTexProperty, *objectMaterial);
    // Needs `ObjectRenderTexture`, whose size and contents the drips use.
    if (DripEnabled) InitDrips();
    // The main pass gets both the untouched empty picture and the canvas being painted.
    passes->main.SetBgTexture(TextureDraw);
    passes->main.SetMainTexture(ObjectRenderTexture);
    if (glitterRenderer && glitterRenderer->sprite)
        passes->main.SetGlitterTex(glitterRenderer->sprite->texture);
}

void OrluxPainter::InitDrips() {
    DripTimerTexture = std::make_shared<RenderTexture>(ObjectRenderTexture->Size());
    DripTimerTexture->Clear(kBlack);
    passes->dripPaint.SetTimerTexture(DripTimerTexture);
    DripExpandMaterial& expansion = passes->dripExpand;
    expansion.SetTimerTexture(DripTimerTexture);
    expansion.SetMainTexture(ObjectRenderTexture);
    // In texture coordinates: on a canvas 1000 pixels wide, a pixel is 0.001 and a step 0.0002.
    expansion.SetPixelSize(1.0f / Vec2{TextureDraw->Size()} / kDripStepsPerPixel);
    ApplyMask(expansion);
}

void OrluxPainter::ExpandDrips() {
    passes->dripExpand.SetDeltaTime(DeltaTime());
    const auto canvas = RenderTexture::Temporary(ObjectRenderTexture->Size());
    const auto timers = RenderTexture::Temporary(DripTimerTexture->Size());
    // One pass makes the new canvas and the new timers. Both go to temporaries, since the pass
    // still reads the current ones, and are copied back afterwards.
    Blit(*ObjectRenderTexture, *canvas, *passes->dripExpand.GetMaterial(), timers.get());
    Blit(*canvas, *ObjectRenderTexture);
    Blit(*timers, *DripTimerTexture);
}

}  // namespace ringlets
