#pragma once

#include "game/scenes/BaseSceneController.h"

namespace ringlets {

class CharacterFileLoader;
class SingleSoundHandler;

/// The makeover: loads the character, unless it has come back from the photo, starts play when the
/// curtain has opened, and leads on to the photo.
class GameSceneController final : public BaseSceneController {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override { RemoveUnusedAccessories(); }
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    void StartScene() override;
    /// Opens the curtain.
    void ActivateScene();
    /// Destroys the accessories that lie loose, which would otherwise be carried on.
    static void RemoveUnusedAccessories();

private:
    static void StartPlay();

    Ref<SceneObject> FPSText;
    Ref<SingleSoundHandler> GenericAudio;
    Ref<CharacterFileLoader> loader;
    bool cameBehindACurtain = false;
};

}  // namespace ringlets
