#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "painting/bars/ButtonPaint.h"

namespace ringlets {

/// A swatch of the colour bar. Its two looks are two sprites, or else two objects.
class ButtonPaintPaletteColor : public ButtonPaint {
public:
    static Signal<Color, ButtonPaint&>& OnColorSelected() { return AppState<Signal<Color, ButtonPaint&>>(); }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void SendEvent(bool def) override;
    void Deselected() override;
    void Selected() override;

    Color MyColor = kWhite;
    Ref<ScrollRect> Scroll;

protected:
    /// Whether a choice counts; when it does, the swatch's sound is played.
    bool AcceptChoice(bool def);

    float Rotation = 0;  // degrees that a selected texture swatch turns

private:
    void SwitchLook(const std::shared_ptr<Sprite>& sprite);

    std::shared_ptr<Sprite> Macchia, Normal;  // selected and plain
    Ref<SceneObject> unselectedColor, selectedColor;
};

/// A swatch of the texture bar. It only posts `TextureSelected`: selecting it is up to its scene.
class ButtonPaintTextureColor final : public ButtonPaintPaletteColor {
public:
    void Describe(Fields& fields) override;
    void SendEvent(bool def) override;
    void Deselected() override;
    void Selected() override;

private:
    void Pose(float scale, float turn);

    std::shared_ptr<Sprite> RealTexture;  // its own image's when null
};

}  // namespace ringlets
