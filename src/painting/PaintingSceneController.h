#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/lifecycle/BasePageController.h"
#include "painting/bars/PaintBarHandlers.h"

namespace ringlets {

/// The colouring page: fits its pictures to the screen, sets the painter up and joins it to the controls.
class PaintingSceneController final : public BasePageController, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override { Listen(EventBase::EndPainterInit, EventBase::TextureSelected); }
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

private:
    void FitToScreen();
    /// Shows a picture at the painter's pixels per unit, as large as fits into `pictureArea`.
    void FitPicture(SpriteRenderer& picture) const;
    void ConnectControls();
    Routine CallBarsIn();
    void UseTexture(ButtonPaint& swatch, std::shared_ptr<Texture> texture);
    void ClearPicture() { painter->ResetDraw(); }

    Ref<OrluxPainter> painter;
    Ref<SceneObject> canvasQuad;
    Ref<SpriteRenderer> lineArt, borderArt, maskDisplay, background, glitter, reference;
    Ref<RectTransform> pictureArea;
    Ref<GraphicRaycaster> controls;
    Ref<Toggle> magicBorder;
    Ref<AudioSource> magicBorderSound;
    Ref<PaintBarHandler> textureBar;
    Ref<OrluxBrush> texturedBrush;
};

}  // namespace ringlets
