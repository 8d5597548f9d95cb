#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace ringlets {

/// How one tool paints.
class OrluxBrush final : public Asset {
public:
    enum class enPaintType {
        BucketPaint,     // one stamp on a tap, kept to the touched region
        BrushPaint,      // strokes
        Stamp,           // one stamp on a tap
        AnimatedBucket,  // a fill that spreads from the tap
    };
    enum class enColorType { PaletteColor, TextureColor, EraseColor, GlitterColor, RainbowColor };
    enum class enDripType { None, Expand };

    void Describe(Fields& fields) override;
    std::unique_ptr<OrluxBrush> Clone() const;

    /// The stamp's size, as a fraction of the canvas height, with the size slider at `ratio`.
    float GetScale(float ratio) const;
    /// One of the stroke clips at random; null when there are none.
    std::shared_ptr<AudioClip> BrushStrokeClip() const;
    float Weight() const { return Clamp01(_brushWeight); }
    void SetWeight(float weight) { _brushWeight = Clamp01(weight); }

    std::shared_ptr<Texture> TextureBrush;
    float Viscosity = 0.15f;
    /// The distance between stamps, in the stroke's base distances: 10 to 100.
    float Stepping = 10;
    float HSVBlendRatio = 0.5f;
    bool IsRotating = false;
    enDripType DripType = enDripType::None;
    enColorType ColorType = enColorType::PaletteColor;
    enPaintType PaintType = enPaintType::BrushPaint;
    std::shared_ptr<AudioClip> BrushSelectionClip;
    std::vector<std::shared_ptr<AudioClip>> BrushStrokeClips;

private:
    float _brushScale = 0.02f;
    Vec2 scaleMultiplierRange{0.5f, 2};
    float _brushWeight = 0.25f;
};

}  // namespace ringlets
