#pragma once

#include <string>

#include "game/tools/TouchParent.h"

namespace ringlets {

class ColorDeck;
class SkeletonAnimation;

/// The lamp beside the deck: it lights up and fans the cards out.
class LightningSphere final : public TouchParent {
public:
    LightningSphere() { ObjectType = Type::Carte; }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchEnded(const MyTouch&) override {}

private:
    std::string LightOn = "LightOn";
    Ref<ColorDeck> deck;
    Ref<SkeletonAnimation> skeletonAnimation;
    bool isActive = false;
};

}  // namespace ringlets
