/*
 * Copies the state of one paint material to another, switches its blend keyword and prints it for
 * inspection. `CopyFrom` walks two lists of properties and asks each side's `Home` where a
 * property is kept. The drip and flood fill variants name the properties that they count as being
 * on the material itself.
 */
#include "painting/canvas/PaintMaterial.h"

#include <array>

#include "engine/core/EnumNames.h"

namespace ringlets {

using namespace paint;

namespace {

// `CopyFrom` carries over just what stands in these two lists, so a new property has to be added
// to one of them.
constexpr std::array kTextures{kMainTexProperty, kMaskTex, kBgTex, kRainbowTex, kGlitterTex, kBrushTex};
constexpr std::array kValues{kPaintUV,           kBrushScale,   kBrushWeight, kBrushRotate,
                             kControlColor,      kIDMaskMin,    kIDMaskMax,   kOriginMaskImage,
                             kMaskCenterInPixel, kImageScaling, kIsEraser,    kHSVBlendRatio};

bool IsOneOf(PropertyId id, std::initializer_list<PropertyId> ids) {
    return std::ranges::count(ids, id) > 0;
}

std::string Shown(const std::shared_ptr<Texture>& texture) {
    // A missing texture shows as an empty text.
    return texture ? texture->name : "";
}
std::string Shown(Vec2 vector) {
    return Concat("(", vector.x, ", ", vector.y, ")");
}
std::string Shown(Color color) {
    return Concat("RGBA(", color.r, ", ", color.g, ", ", color.b, ", ", color.a, ")");
}

}  // namespace

void PaintMaterial::CopyFrom(const PaintMaterial& other) {
    for (const PropertyId id : kTextures) {
        // A texture that `other` lacks is skipped, so this material keeps its own.
        if (const auto texture = other.Home(id).GetTexture(id)) Write(id, texture);
    }
    // Scalars and colours travel as vectors too, so one loop serves them all. Unlike the textures,
    // they are copied unconditionally.
    for (const PropertyId id : kValues) Home(id).SetVector(id, other.Home(id).GetVector(id));
    GetMaterial()->keywords = other.GetMaterial()->keywords;
}

void PaintMaterial::SetBlendMode(PaintBlendMode blendMode) {
    // Both keywords go off first, so that one mode does not linger beside the other. The keywords
    // are the enumerators' names, so renaming one also changes what the shader is asked for.
    for (const auto mode : {PaintBlendMode::ALPHA_BLEND, PaintBlendMode::HSV_BLEND})
        DisableKeyword(EnumName(mode));
    EnableKeyword(EnumName(blendMode));
}

std::string PaintMaterial::ToString() const {
    // `typeid` of the object, not of the class, so that a derived material prints its own name.
    std::string text = ClassName(typeid(*this)) + ":";
    const auto line = [&text](std::string_view label, const auto& value) {
        text += Concat("\n", label, ": ", value);
    };
    line("MainTexture", Shown(MainTexture()));
    line("MaskTexture", Shown(MaskTexture()));
    line("BgTexture", Shown(BgTexture()));
    line("RainbowTex", Shown(RainbowTex()));
    line("GlitterTex", Shown(GlitterTex()));
    line("BrushTexture", Shown(BrushTexture()));
    line("BrushScale", Shown(BrushScale()));
    line("BrushWeight", BrushWeight());
    line("HSVBlendRatio", HSVBlendRatio());
    line("BrushRotate", Shown(BrushRotate()));
    line("BrushColor", Shown(BrushColor()));
    line("PaintUV", Shown(PaintUV()));
    line("MaskMin", MaskMin());
    line("MaskMax", MaskMax());
    line("IsEraser", IsEraser());
    std::string keywords;
    // The separator goes before each keyword but the first: A and B give "A, B".
    for (const std::string& keyword : GetMaterial()->keywords)
        keywords += (keywords.empty() ? "" : ", ") + keyword;
    line("Keywords", keywords);
    return text;
}

bool DripPaintMaterial::IsOnMaterial(PropertyId id) const {
    return IsOneOf(id, {kDripTimerTex, kBrushViscosity, kDripDuration});
}

// Brush, rainbow, glitter and background properties are not in this list, so the answer for them
// is false.
bool FloodFillPaintMaterial::IsOnMaterial(PropertyId id) const {
    return IsOneOf(id, {kMainTexProperty, kMaskTex, kControlColor, kPaintUV, kIDMaskMin, kIDMaskMax,
                        kOriginMaskImage, kMaskCenterInPixel, kImageScaling});
}

}  // namespace ringlets
