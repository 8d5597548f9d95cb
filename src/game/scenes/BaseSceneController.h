#pragma once

#include <string_view>

#include "framework/lifecycle/BasePageController.h"
#include "game/character/save/CharacterDataHandler.h"

namespace ringlets {

class Camera;
class CharacterSerializer;

/// The base of the controllers of the game's scenes. It sees to what outlives them: the current
/// character's holder, the theme music, and the camera that draws the transitions.
class BaseSceneController : public BasePageController, public IListener {
public:
    void OnCreate() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {}

    static void CreateCameraForTransition();
    static Ref<Camera> GetCameraForTransition();
    /// The hub or the title, as the remote settings say.
    static std::string_view HomeSceneName();

    /// Puts the current character into the scene, and calls `StartScene` half a second later.
    void LoadCharacter();
    /// Has the character read its file.
    virtual void StartScene();
    /// Writes the character to that name plus ".bytes"; after a failure no older file is left there.
    bool SaveCharacter(std::string_view fileTmpName);

    static void ShowKidsControl();

protected:
    CharacterData cData;
    Ref<CharacterSerializer> serializer;
};

}  // namespace ringlets
