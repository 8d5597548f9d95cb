#pragma once

#include <vector>

#include "painting/bars/Swatches.h"

namespace ringlets {

/// The colours of a colour bar.
class ColorPaletteData final : public Asset {
public:
    void Describe(Fields& fields) override { fields("colorPalette", ColorPalette); }

    std::vector<Color> ColorPalette;
};

/// Fills a colour bar with a swatch for each colour of a palette.
class ColorPaletteInitializer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void InitializePalette(const std::vector<Color>& colors);

private:
    Ref<SceneObject> scrollContent;
    Ref<ScrollRect> scroll;
    Ref<ButtonPaintPaletteColor> colorButtonPrefab;
    Ref<ColorPaletteData> colorPaletteData;
};

}  // namespace ringlets
