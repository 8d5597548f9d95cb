#pragma once

#include <memory>
#include <string>

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ColorCard;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

/// Holds the colour that brush and spray paint with, and shows it on a hint.
class ColorHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view tag, Ref<Component>, const Param& param) override;

    const Gradient& GetCurrentColor() const { return gradient; }
    const std::string& GetCurrentCode() const { return currentCode; }
    void ChangeColor(const Gradient& grad, std::string_view code);
    void ChangeSpecialColor(const Gradient& grad, std::shared_ptr<Sprite> specialColor,
                            std::string_view Code);

private:
    Ref<SpriteRenderer> GraphicHint;
    std::shared_ptr<Sprite> NormalImage;
    Gradient DefaultGradient;
    Gradient gradient;
    std::string currentCode;
    Ref<ColorCard> currentCard;
};

/// Dips its object's sprite or particles in the chosen colour. It wanders through a many-coloured one.
class ChosenColorTint final : public Component {
public:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    Ref<ColorHandler> handler;
    Ref<SpriteRenderer> sprite;
    Ref<ParticleSystem> particles;
};

}  // namespace ringlets
