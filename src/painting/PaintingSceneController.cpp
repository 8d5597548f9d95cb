/*
 * Sizes the painting page to the screen, readies the painter and links it with the bars. The first
 * frame fits the pictures before the painter receives their renderers, so it gets the final
 * sprites and scales, and then starts a routine that calls the bars in. After that, events drive
 * the page: the end of the painter's setup unlocks controls and painting, and a chosen texture is
 * passed on to the textured brush.
 */
#include "painting/PaintingSceneController.h"

#include "engine/platform/Screen.h"
#include "framework/touch/SwipePinchHandler.h"
#include "painting/canvas/PainterBrush.h"

namespace ringlets {

namespace {

constexpr float kPixelsPerUnit = OrluxPainter::kPixelsPerUnit;

}  // namespace

void PaintingSceneController::Describe(Fields& fields) {
    BasePageController::Describe(fields);
    fields("painter", painter);
    fields("canvasQuad", canvasQuad);
    fields("lineArt", lineArt);
    fields("borderArt", borderArt);
    fields("maskDisplay", maskDisplay);
    fields("background", background);
    fields("glitter", glitter);
    fields("reference", reference);
    fields("pictureArea", pictureArea);
    fields("controls", controls);
    fields("magicBorder", magicBorder);
    fields("magicBorderSound", magicBorderSound);
    fields("textureBar", textureBar);
    fields("texturedBrush", texturedBrush);
    // Published under this name for content to call, so changing the string breaks any link made
    // there.
    fields.Method("ClearPicture", this, &PaintingSceneController::ClearPicture);
}

void PaintingSceneController::OnFirstFrame() {
    BasePageController::OnFirstFrame();
    FitToScreen();
    painter->SetupRenderers(lineArt, borderArt, maskDisplay, background, glitter, reference);
    painter->SetupCanvas();
    painter->ResetDraw();
    ConnectControls();
    Start(CallBarsIn());
}

void PaintingSceneController::OnEvent(const EventBase& event, std::string_view, Ref<Component> sender,
                                      const Param& param) {
    if (event == EventBase::TextureSelected) {
        UseTexture(*sender.As<ButtonPaint>(), param.Get<std::shared_ptr<Texture>>());
    } else {
        // Only now: a tool tapped while its bar still slides would remember a wrong resting place.
        controls->SetEnabled(true);
        painter->EnablePainting = true;
    }
}

void PaintingSceneController::FitToScreen() {
    const Vec2 view = Vec2{TheScreen().Size()} / kPixelsPerUnit;
    // The orthographic size is half the visible height. At, say, 100 pixels per unit, a 1920 x
    // 1080 screen gives a view of 19.2 x 10.8 units and a size of 5.4.
    Camera::Main()->orthographicSize = view.y / 2;
    canvasQuad->SetLocalScale({view, 1});
    const Vec2 cover = view / background->sprite->rect.Size();
    // The larger ratio makes the background cover the view on both axes, spilling over on one; the
    // smaller could leave a strip bare.
    background->Owner().SetLocalScale(Vec3{std::max(cover.x, cover.y)});

    // Comes before FitPicture, which reads the corners of `pictureArea` from the UI layout.
    Canvas::RefreshAll();
    for (const auto& picture : {lineArt, borderArt, reference}) FitPicture(*picture);
    // The mask copies the line art's place and scale, so this has to follow the loop that sets
    // them.
    maskDisplay->Owner().SetPosition(lineArt->Owner().Position());
    maskDisplay->Owner().SetLocalScale(lineArt->Owner().LocalScale());
}

void PaintingSceneController::FitPicture(SpriteRenderer& picture) const {
    const auto corners = pictureArea->WorldCorners();
    const Rect area = Rect::Between(corners[0], corners[2]);  // screen pixels
    // The centred pivot lets the position set below be the middle of the picture, whatever pivot
    // its sprite had before.
    picture.sprite = Sprite::Create(picture.sprite->texture, {0.5f, 0.5f}, kPixelsPerUnit);
    const Vec2 fit = area.Size() / picture.sprite->PixelSize();
    // An area of 1000 x 800 pixels and a picture of 2000 x 1000 give 0.5 and 0.8; the smaller,
    // 0.5, keeps the whole picture inside and undistorted.
    picture.Owner().SetLocalScale(Vec3{std::min(fit.x, fit.y)});
    picture.Owner().SetPosition2D((area.Center() - Vec2{TheScreen().Size()} / 2.0f) / kPixelsPerUnit);
}

void PaintingSceneController::ConnectControls() {
    magicBorder->ValueChanged.Connect(this, [this](bool isOn) {
        magicBorderSound->Play();
        Post(EventBase::MagicBorderPressed, isOn);
    });
    SwipePinchHandler::Events().OnTouchBegan.Connect(
        this, [](const MyTouch&) { Post(EventBase::PainterTouchBegan); });
}

Routine PaintingSceneController::CallBarsIn() {
    co_await NextFrame{};  // the bars listen from their own first frame on
    // The toggle's signal is for later changes, so its starting state is sent once by hand.
    Post(EventBase::MagicBorderPressed, magicBorder->IsOn());
    Post(EventBase::MoveBarIn, PaintBarHandler::enBarType::COLOR);
    // The texture bar is not called here: ToolBarHandler does that when a brush with a texture is
    // chosen.
    Post(EventBase::MoveBarIn, PaintBarHandler::enBarType::TOOLS);
}

void PaintingSceneController::UseTexture(ButtonPaint& swatch, std::shared_ptr<Texture> texture) {
    textureBar->OnEventReceived(swatch);
    texturedBrush->TextureBrush = std::move(texture);
    // The new texture must be in the brush before its values are updated.
    painter->Get<PainterBrush>()->UpdateBrushValues();
}

}  // namespace ringlets
