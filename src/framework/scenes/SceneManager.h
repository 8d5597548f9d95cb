#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lifecycle/Singleton.h"
#include "framework/scenes/ITransitionScene.h"
#include "framework/scenes/TransitionsContainer.h"

namespace ringlets {

/// A scene as content refers to it: {"runtimeKey": "Main_Scene"}.
struct SceneReference {
    void Describe(Fields& fields) { fields("runtimeKey", runtimeKey); }
    bool IsValid() const { return !runtimeKey.empty(); }

    std::string runtimeKey;
};

/// A scene, asked for either by name or by reference.
struct SceneRequest {
    SceneRequest() = default;
    SceneRequest(const std::convertible_to<std::string_view> auto& name) : name{std::string_view{name}} {}
    SceneRequest(SceneReference reference) : reference{std::move(reference)} {}

    const std::string& Target() const { return reference.IsValid() ? reference.runtimeKey : name; }

    std::string name;
    SceneReference reference;
};

/// Changes scenes behind transition overlays, and keeps the way back. While an overlay is up, touches
/// are blocked and further loads are refused.
class SceneManager final : public Singleton<SceneManager> {
public:
    static constexpr std::string_view Raw = kRawTransition;

    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;

    /// True only when an overlay was shown: a load without one answers false too.
    bool LoadScene(SceneRequest scene, std::string_view transitionName, bool forwardTransition);
    bool BackToPreviousScene(int numberOfBacks);
    bool TransitionWithoutLoad(std::string_view transitionName);

    // Loads under an overlay that is up already.
    void DirectLoad(SceneRequest scene, bool forwardTransition);
    void DirectBack(int numberOfBacks);

    /// Keeps the overlay after the next scene has loaded, until that calls `RemoveLockedTransition`.
    void LockNextTransition() { dontRemoveTransition = true; }
    void RemoveLockedTransition();

    static const std::string& GetCurrentSceneName() { return TheWorld().ActiveSceneName(); }
    /// Empty when there is no way back.
    std::string GetPreviousSceneName() const {
        return _sceneStack.empty() ? "" : _sceneStack.back().PreviousScene.name;
    }
    void Clear() { _sceneStack.clear(); }

    bool TransitionActive() const { return isTransitionActive; }
    void SetTransitionActive(bool active) { isTransitionActive = active; }

private:
    /// One step of the way back.
    struct SceneData {
        SceneRequest PreviousScene;
        std::string TransitionName;
    };

    void SetUp();
    void ChooseTransition(std::string_view transitionName);
    void Request(SceneRequest scene, bool forwardTransition);
    std::optional<SceneData> PopBack(int numberOfBacks);
    bool ShowOverlay();
    void LoadRequested();
    void OnFullIn();
    void OnSceneLoaded();
    void OnSceneFailed();
    void OnOverlayGone();

    std::vector<SceneData> _sceneStack;
    SceneRequest _nextScene;
    Ref<SceneObject> _transitionCanvas;
    Ref<SceneObject> _touchGrabber;
    Ref<TransitionsContainer> _transitionsContainer;
    Ref<SceneTransitionData> currentData;
    Ref<ITransitionScene> currentTransition;
    bool _transitionOnly = false;
    bool dontRemoveTransition = false;
    bool isTransitionActive = false;
};

}  // namespace ringlets
