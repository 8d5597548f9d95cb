/*
 * Keeps the current gradient and its code, which change through card events or direct calls. Both
 * setters store the pair and repaint the hint. The tint component reads the gradient afresh in
 * each late update, so it follows a change without hearing an event.
 */
#include "game/tools/color/ColorHandler.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/color/ColorCard.h"

namespace ringlets {

namespace {

constexpr std::string_view kDefaultCode = "SPECIAL_ARCOBALENO";
constexpr float kHintSample = 0.6f;
constexpr double kWanderRate = 1.6;  // radians a second

}  // namespace

void ColorHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("GraphicHint", GraphicHint);
    fields("NormalImage", NormalImage);
    fields("DefaultGradient", DefaultGradient);
}

void ColorHandler::OnCreate() {
    OrluxBehaviour::OnCreate();
    // Gives readers a gradient and a code before the first card arrives.
    ChangeColor(DefaultGradient, kDefaultCode);
}

void ColorHandler::Register() {
    Listen(EventGame::evGradientMoved);
}

void ColorHandler::OnEvent(const EventBase&, std::string_view tag, Ref<Component>, const Param& param) {
    const auto* data = param.TryGet<ColorCardData>();
    // A parameter that is not card data, or that does not supersede the current card, leaves
    // everything as it was.
    if (!data || !data->Supersedes(currentCard)) return;
    currentCard = data->GetCard();
    if (data->IsSpecial()) {
        ChangeSpecialColor(data->GetGradient(), data->GetSpecialSprite(), tag);
    } else {
        ChangeColor(data->GetGradient(), tag);
    }
}

void ColorHandler::ChangeColor(const Gradient& grad, std::string_view code) {
    ChangeSpecialColor(grad, NormalImage, code);
    // This must follow the call above, which turns the hint white.
    GraphicHint->color = gradient.Evaluate(kHintSample).WithAlpha(1);
}

void ColorHandler::ChangeSpecialColor(const Gradient& grad, std::shared_ptr<Sprite> specialColor,
                                      std::string_view Code) {
    currentCode = Code;
    gradient = grad;
    GraphicHint->sprite = std::move(specialColor);
    GraphicHint->color = kWhite;
}

void ChosenColorTint::OnFirstFrame() {
    handler = FindComponent<ColorHandler>();
    sprite = Owner().GetComponent<SpriteRenderer>();
    particles = Owner().GetComponent<ParticleSystem>();
}

void ChosenColorTint::OnLateUpdate() {
    if (!handler) return;
    // Maps the cosine to the range 0 to 1: time 0 gives 0, about 1.96 seconds gives 1, and about
    // 3.93 seconds gives 0 again.
    const auto position = static_cast<float>(1 - std::cos(Now() * kWanderRate)) / 2;
    const Color color = handler->GetCurrentColor().Evaluate(position).WithAlpha(1);
    if (sprite) sprite->color = color;
    if (particles) particles->startColor = color;
}

}  // namespace ringlets
