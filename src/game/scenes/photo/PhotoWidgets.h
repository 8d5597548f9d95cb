#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/touch/TouchObject2D.h"
#include "game/common/layout/DeviceModifiers.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

/// Asks for the next pose, with a sound.
class ButtonPose final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void TouchEnded(const MyTouch& t) override;

private:
    Ref<SingleSoundHandler> AudioPlayer;
};

/// Asks for the next pose, and shows its own next picture.
class ControllerButtonChangePose final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void TouchEnded(const MyTouch& t) override;

private:
    void Show(std::size_t index);

    Ref<SpriteRenderer> _spriteTochange;
    std::vector<std::shared_ptr<Sprite>> _spriteList;
    Ref<Animator> _animator;
    std::size_t _index = 0;
};

/// Shows the next backdrop, on the screen and in the photo.
class ChangeBackground final : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void TouchEnded(const MyTouch& t) override;

private:
    void Show(std::size_t newIndex);

    Ref<SpriteRenderer> Background, PhotoBackground;
    std::vector<std::shared_ptr<Sprite>> Backgrounds, PhotoBackgrounds;
    Ref<SingleSoundHandler> AudioPlayer;
    std::size_t index = 0;
};

/// Puts the word of praise into the player's language.
class PhotoLocalizedTextHandler final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<Text> CharacterCorrect;
};

/// Raises the table on the widest tablets.
class TablePositioningHandler final : public ModifierBasedOnDevice {
public:
    void ModifyObjects() override;
};

}  // namespace ringlets
