#include "framework/scenes/SceneManager.h"

namespace ringlets {

void SceneManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    SetUp();
}

void SceneManager::Register() {
    TheWorld().SceneLoaded.Connect(this, [this](const std::string&) { OnSceneLoaded(); });
    TheWorld().SceneFailed.Connect(this, [this](const std::string&) { OnSceneFailed(); });
}

void SceneManager::Unregister() {
    TheWorld().SceneLoaded.Disconnect(this);
    TheWorld().SceneFailed.Disconnect(this);
}

void SceneManager::SetUp() {
    if (_touchGrabber) return;
    _transitionCanvas = Instantiate(LoadTemplate("ForegroundCanvas"));
    _transitionCanvas->SetName("ForegroundCanvas");
    _transitionCanvas->KeepAcrossScenes();
    _transitionsContainer = LoadAsset<TransitionsContainer>("Framework/transitions_container");
    _touchGrabber = Instantiate(LoadTemplate("Framework/TouchGrabberCanvas"), Owner());
    _touchGrabber->SetName("TouchGrabber");
    _touchGrabber->SetActive(false);
}

bool SceneManager::LoadScene(SceneRequest scene, std::string_view transitionName, bool forwardTransition) {
    if (isTransitionActive) return false;
    ChooseTransition(transitionName);
    Request(std::move(scene), forwardTransition);
    _transitionOnly = false;
    if (ShowOverlay()) return true;
    LoadRequested();
    return false;
}

bool SceneManager::BackToPreviousScene(int numberOfBacks) {
    const auto step = isTransitionActive ? std::nullopt : PopBack(numberOfBacks);
    if (step) LoadScene(step->PreviousScene, step->TransitionName, false);
    return step.has_value();
}

bool SceneManager::TransitionWithoutLoad(std::string_view transitionName) {
    if (isTransitionActive) return false;
    ChooseTransition(transitionName);
    // Set before the overlay appears, which may report at once that it is in.
    _transitionOnly = true;
    if (ShowOverlay()) return true;
    _transitionOnly = false;
    return false;
}

void SceneManager::DirectLoad(SceneRequest scene, bool forwardTransition) {
    Request(std::move(scene), forwardTransition);
    LoadRequested();
}

void SceneManager::DirectBack(int numberOfBacks) {
    if (const auto step = PopBack(numberOfBacks)) DirectLoad(step->PreviousScene, false);
}

void SceneManager::RemoveLockedTransition() {
    dontRemoveTransition = false;
    if (currentTransition) currentTransition->Disappear();
}

void SceneManager::ChooseTransition(std::string_view transitionName) {
    SetUp();
    currentData = _transitionsContainer->TryGet(transitionName);
    if (!currentData) currentData = _transitionsContainer->TryGet(Raw);
}

void SceneManager::Request(SceneRequest scene, bool forwardTransition) {
    if (forwardTransition) {
        _sceneStack.push_back({_nextScene.Target().empty() ? GetCurrentSceneName() : _nextScene,
                               currentData ? currentData->Name() : kRawTransition});
    }
    _nextScene = std::move(scene);
}

std::optional<SceneManager::SceneData> SceneManager::PopBack(int numberOfBacks) {
    const auto steps = static_cast<std::size_t>(std::max(numberOfBacks, 1));
    if (_sceneStack.size() < steps) return std::nullopt;
    SceneData step = _sceneStack[_sceneStack.size() - steps];
    _sceneStack.resize(_sceneStack.size() - steps);
    return step;
}

bool SceneManager::ShowOverlay() {
    const Ref<SceneObject> overlay = currentData ? currentData->Load() : nullptr;
    if (!overlay) return false;
    currentTransition = overlay->GetComponent<ITransitionScene>();
    if (!currentTransition) {
        LogError("The overlay of ", currentData->Name(),
                 " needs a component that implements ITransitionScene");
        currentData->Unload();
        return false;
    }

    _touchGrabber->SetActive(true);
    currentTransition->EndTransitionIn.Connect(this, &SceneManager::OnFullIn);
    currentTransition->EndTransitionOut.Connect(this, &SceneManager::OnOverlayGone);
    overlay->SetParent(_transitionCanvas, Keep::Local);
    overlay->SetActive(true);
    isTransitionActive = true;
    currentTransition->Appear();
    return true;
}

void SceneManager::LoadRequested() {
    const std::string& target = _nextScene.Target();
    if (target == GetCurrentSceneName()) {
        OnSceneLoaded();
    } else if (!TheWorld().LoadScene(target)) {
        LogError("There is no scene named \"", target, "\"");
        OnSceneFailed();
    }
}

void SceneManager::OnFullIn() {
    // A video that is skipped in its closing second reports twice.
    currentTransition->EndTransitionIn.Disconnect(this);
    Post(EventBase::TransitionFullIn);
    if (!std::exchange(_transitionOnly, false)) LoadRequested();
}

void SceneManager::OnSceneLoaded() {
    if (!dontRemoveTransition) RemoveLockedTransition();
}

void SceneManager::OnSceneFailed() {
    _nextScene = {};
    RemoveLockedTransition();
}

void SceneManager::OnOverlayGone() {
    currentTransition->EndTransitionIn.Disconnect(this);
    currentTransition->EndTransitionOut.Disconnect(this);
    currentTransition = nullptr;
    currentData->Unload();
    isTransitionActive = false;
    // Before the post: a listener may start the next transition, which shows the layer again.
    _touchGrabber->SetActive(false);
    Post(EventBase::evTransitionOut);
}

}  // namespace ringlets
