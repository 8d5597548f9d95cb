#pragma once

#include "framework/touch/TouchObject2D.h"
#include "game/character/save/CharacterDataHandler.h"

namespace ringlets {

class SpriteRenderer;

/// A figure of the character choice: a tap chooses it, a drag does not.
class PrefabSelection final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    void TouchCanceled(const MyTouch&) override {}

    const CharacterData& GetCharacterData() const { return cData; }

private:
    CharacterData cData;
    Ref<SpriteRenderer> portrait;
    bool discardTouch = false;
};

}  // namespace ringlets
