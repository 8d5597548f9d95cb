/*
 * Copies a button prefab into a scroll view for each palette colour, in palette order. Without
 * palette data the bar gets no swatches from here.
 */
#include "painting/bars/ColorPaletteInitializer.h"

namespace ringlets {

void ColorPaletteInitializer::Describe(Fields& fields) {
    fields("scrollContent", scrollContent);
    fields("scroll", scroll);
    fields("colorButtonPrefab", colorButtonPrefab);
    fields("colorPaletteData", colorPaletteData);
}

void ColorPaletteInitializer::OnFirstFrame() {
    if (colorPaletteData) InitializePalette(colorPaletteData->ColorPalette);
}

void ColorPaletteInitializer::InitializePalette(const std::vector<Color>& colors) {
    for (const Color& color : colors) {
        const auto swatch = Instantiate(colorButtonPrefab, scrollContent);
        // The swatch tints its images in its own OnFirstFrame, so the colour must be set before
        // that.
        swatch->MyColor = color;
        swatch->Scroll = scroll;
    }
}

}  // namespace ringlets
