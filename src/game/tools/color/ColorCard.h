#pragma once

#include <memory>
#include <string>

#include "game/tools/TouchParent.h"

namespace ringlets {

class ButtonTool;
class ColorCard;
class ColorDeck;
class SpriteRenderer;
struct Sprite;

/// The colour that a finger has picked: the parameter of `evGradientMoved`.
class ColorCardData {
public:
    void Set(const MyTouch& touch, const Ref<ColorCard>& card, Gradient gradient, bool special);
    void SetSprite(std::shared_ptr<Sprite> sprite) { SpecialSprite = std::move(sprite); }

    const MyTouch& GetTouch() const { return Touch; }
    const Ref<ColorCard>& GetCard() const { return Card; }
    const Gradient& GetGradient() const { return NewGradient; }
    bool IsSpecial() const { return isSpecial; }
    const std::shared_ptr<Sprite>& GetSpecialSprite() const { return SpecialSprite; }
    /// Whether it counts while `current` is the chosen card. Of overlapping cards the upper one wins.
    bool Supersedes(const Ref<ColorCard>& current) const;

private:
    MyTouch Touch;
    Ref<ColorCard> Card;
    Gradient NewGradient;
    bool isSpecial = false;
    std::shared_ptr<Sprite> SpecialSprite;
};

/// A card of the deck, which offers the shades of one colour from its bottom to its top. While the
/// deck is open it takes every finger, so that one can slide from card to card.
class ColorCard : public TouchParent {
public:
    ColorCard() { ObjectType = Type::Carte; }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

    /// Whether the finger is still where it came down.
    bool IsTap(const MyTouch& t) const;
    /// Where the cursor rests after a tap.
    Vec3 GetCardMinPosition() const { return Owner().Child(0).Position(); }

protected:
    /// Posts the colour at `pos`, from 0 at the bottom to 1 at the top.
    virtual void CreateGradient(const MyTouch& touch, float pos, const EventBase& eventBase);

    Gradient ColorGradient;
    std::string CardCode;
    ColorCardData data;

private:
    void ChangeColorSelected(const MyTouch& touch);
    Routine SkippingUnicorn();

    Ref<ColorDeck> ParentDeck;
    Ref<SpriteRenderer> bottomShade, topShade;  // optional: they take the gradient's two ends
    Ref<SpriteRenderer> sRender;
    Ref<ButtonTool> brushTool;
    MyTouch initialTouch;
};

/// A card that gives the hair its whole gradient.
class SpecialColorCard final : public ColorCard {
public:
    void Describe(Fields& fields) override;

private:
    void CreateGradient(const MyTouch& touch, float pos, const EventBase& eventBase) override;

    std::shared_ptr<Sprite> ImageToSet;
};

}  // namespace ringlets
