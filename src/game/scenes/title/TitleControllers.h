#pragma once

#include "game/scenes/BaseSceneController.h"
#include "game/scenes/title/Decorations.h"

namespace ringlets {

class SingleSoundHandler;

/// What the two home scenes share: the menu music, and one change of scene at a time.
class TitleController : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

protected:
    /// Locks the scene and plays the button's sound; false, in silence, when it was locked already.
    bool Accept(const Ref<SingleSoundHandler>& sound);
    static void GoTo(std::string_view scene);
    static void ReplayIntro();

    Ref<SingleSoundHandler> PlayButtonSound, GenericButtonSound;
    bool lockSelected = false;
};

/// The classic title, whose settings lie behind the parental gate.
class Controller_CoverScene final : public TitleController {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

private:
    void OnButton(const EventBase& event);

    Ref<ADVController> advController;
    bool isConfigSceneRequest = false;
};

/// The title as the play tab of the hub.
class Controller_PlayScene final : public TitleController {
public:
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;
};

}  // namespace ringlets
