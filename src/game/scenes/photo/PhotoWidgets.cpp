/*
 * Holds the scene's touch widgets, and the parts that fit text and table to language and device.
 * The widgets act when a touch ends inside them. Both pose buttons only post `evChangePose` and
 * leave the pose to its listeners, while the backdrop button changes its two renderers itself.
 */
#include "game/scenes/photo/PhotoWidgets.h"

#include "engine/text/Font.h"
#include "framework/localization/LocalizationManager.h"
#include "game/common/EventGame.h"

namespace ringlets {

void ButtonPose::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("AudioPlayer", AudioPlayer);
}

void ButtonPose::TouchEnded(const MyTouch& t) {
    // A finger that slides off before lifting cancels the tap.
    if (!isTouchInsideWithRay(t)) return;
    AudioPlayer->PlaySound();
    Post(EventGame::evChangePose);
}

void ControllerButtonChangePose::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("_spriteTochange", _spriteTochange);
    fields("_spriteList", _spriteList);
    fields("_animator", _animator);
}

void ControllerButtonChangePose::OnFirstFrame() {
    TouchObject2D::OnFirstFrame();
    Show(0);
}

void ControllerButtonChangePose::TouchEnded(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return;
    Show(_index + 1);
    _animator->SetTrigger("start");
    Post(EventGame::evChangePose);
}

void ControllerButtonChangePose::Show(std::size_t index) {
    // An index past the end wraps to 0, so callers just add one: with 3 pictures, 2 becomes 3 and
    // shows picture 0. The list must not be empty, since `at` throws.
    _index = index < _spriteList.size() ? index : 0;
    _spriteTochange->sprite = _spriteList.at(_index);
}

void ChangeBackground::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("Background", Background);
    fields("PhotoBackground", PhotoBackground);
    fields("Backgrounds", Backgrounds);
    fields("PhotoBackgrounds", PhotoBackgrounds);
    fields("AudioPlayer", AudioPlayer);
}

void ChangeBackground::OnFirstFrame() {
    TouchObject2D::OnFirstFrame();
    Show(RandomRange(0, static_cast<int>(Backgrounds.size()) - 1));
}

void ChangeBackground::TouchEnded(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return;
    AudioPlayer->PlaySound();
    // The animator is optional; the backdrop changes without it too.
    if (const auto bounce = GetComponent<Animator>()) bounce->SetTrigger("start");
    Show(index + 1);
}

void ChangeBackground::Show(std::size_t newIndex) {
    index = newIndex < Backgrounds.size() ? newIndex : 0;
    Background->sprite = Backgrounds.at(index);
    // One index serves both lists, and it wraps by the length of `Backgrounds` alone.
    // `PhotoBackgrounds` must be at least as long and in the same order, or the photo would show
    // another backdrop than the screen.
    PhotoBackground->sprite = PhotoBackgrounds.at(index);
}

void PhotoLocalizedTextHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("CharacterCorrect", CharacterCorrect);
}

void PhotoLocalizedTextHandler::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    CharacterCorrect->text = Localized("personaggio_corretto");
    if (LocalizationManager::Instance()->getShortLanguage() == "ja")
        CharacterCorrect->font = LoadAsset<Font>("telavi_vizidivi");
}

void TablePositioningHandler::ModifyObjects() {
    constexpr Vec3 kTabletPosition{0, 1.6f, 0};
    if (GetDeviceType() == SceneResizer::EnumDevice::iPad_Pro) Owner().SetPosition(kTabletPosition);
}

}  // namespace ringlets
