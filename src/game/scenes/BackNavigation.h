#pragma once

#include <string_view>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Turns the device's back key into `evBackToPrevious`; on the title it quits.
class AndroidBackButtonHandler final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;

    void GoToPreviousScene();

private:
    Ref<SceneObject> touchGrabber;
};

/// Answers the back event, once, by going forward to one fixed scene.
class BackToPreviousSceneWithoutStack final : public OrluxBehaviour, public IListener {
public:
    enum class EnumScene {
        SplashScene = 1,
        CoverScene = 2,
        MainScene = 3,
        ConfigScene = 4,
        GameScene = 8,
        PhotoScene = 9,
        GalleryScene = 10,
        EndGalleryScene = 11,
        PlayScene = 12,
    };

    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    static std::string_view GetSceneNameFromEnum(EnumScene enumScene);

    EnumScene BackScene = EnumScene::CoverScene;
    /// Whether the character that is carried from scene to scene ends here.
    bool DestroyCharacter = false;

private:
    bool isLoading = false;
};

}  // namespace ringlets
