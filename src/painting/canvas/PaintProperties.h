/*
 * One spelling for each shader property, shared by the getters and setters of PaintPass and its
 * derived passes. The constants carry no value type: the accessor that uses a name decides whether
 * it is a texture, colour, vector, float or integer.
 */
#pragma once

#include "engine/render/PropertyBlock.h"

/// What the shaders of `content/shaders/painting` take.
namespace ringlets::paint {

inline constexpr PropertyId kMaskTex{"_MaskTex"};
inline constexpr PropertyId kBgTex{"_BgTex"};
inline constexpr PropertyId kRainbowTex{"_RainbowTex"};
inline constexpr PropertyId kGlitterTex{"_GlitterTex"};
inline constexpr PropertyId kBrushTex{"_BrushTex"};
inline constexpr PropertyId kBrushScale{"_BrushScale"};
inline constexpr PropertyId kBrushWeight{"_BrushWeight"};
inline constexpr PropertyId kHSVBlendRatio{"_HSVBlendRatio"};
inline constexpr PropertyId kBrushRotate{"_BrushRotate"};
inline constexpr PropertyId kControlColor{"_ControlColor"};
inline constexpr PropertyId kPaintUV{"_PaintUV"};
// The two ends of the region range, on a scale where identifier 51 is 51 / 255 = 0.2.
// PainterMask::ProcessMask writes both when a touch begins.
inline constexpr PropertyId kIDMaskMin{"_IDMaskMin"};
inline constexpr PropertyId kIDMaskMax{"_IDMaskMax"};
inline constexpr PropertyId kOriginMaskImage{"_OriginMaskImage"};
inline constexpr PropertyId kMaskCenterInPixel{"_MaskCenterInPixel"};
inline constexpr PropertyId kImageScaling{"_ImageScaling"};
inline constexpr PropertyId kIsEraser{"_IsEraser"};
inline constexpr PropertyId kDripTimerTex{"_DripTimerTex"};
inline constexpr PropertyId kBrushViscosity{"_BrushViscosity"};
inline constexpr PropertyId kDripDuration{"_DripDuration"};
inline constexpr PropertyId kPixelSize{"_PixelSize"};
inline constexpr PropertyId kDeltaTime{"_DeltaTime"};
// Written with SetInt, unlike the numbers above, which are floats or vectors.
inline constexpr PropertyId kCurrentFrame{"_CurrentFrame"};

/// The keyword that makes a pass read the line art's own mask in place of the screen-sized one.
inline constexpr std::string_view kOriginalMask = "ORIGINAL_MASK";

}  // namespace ringlets::paint
