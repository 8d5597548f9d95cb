/*
 * Enters the painting layer's types in the registry, grouped as canvas, bars and page. A further
 * type that content is to name needs an entry here as well.
 */
#include "painting/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "painting/PaintingSceneController.h"
#include "painting/bars/BrushScaleSlider.h"
#include "painting/bars/ButtonPaintBarMover.h"
#include "painting/bars/ColorPaletteInitializer.h"
#include "painting/bars/ToolElement.h"
#include "painting/canvas/PainterDrawMeshes.h"
#include "painting/canvas/PainterInput.h"
#include "painting/canvas/PainterMask.h"

namespace ringlets {

void RegisterPaintingTypes(TypeRegistry& types) {
    types.Add<OrluxBrush, OrluxPainter, PainterBrush, PainterDrawMeshes, PainterInput, PainterMask>();
    // PaintBarHandler stands beside the two classes derived from it because it also works alone,
    // for a bar that just tracks its selected button.
    types.Add<BrushScaleSlider, ButtonPaintBarMover, ButtonPaintPaletteColor, ButtonPaintTextureColor,
              CharacterSoundPlayer, ColorBarHandler, ColorPaletteData, ColorPaletteInitializer,
              PaintBarHandler, ToolBarHandler, ToolElement>();
    types.Add<PaintingSceneController>();
}

}  // namespace ringlets
