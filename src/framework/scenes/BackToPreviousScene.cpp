#include "framework/scenes/BackToPreviousScene.h"

namespace ringlets {

void BackToPreviousScene::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("numberOfBacks", numberOfBacks);
    fields("_triggerForTransition", _triggerForTransition);
}

void BackToPreviousScene::Register() {
    Listen(EventBase::evBackToPrevious, EventBase::evSureBackToPrevious);
}

void BackToPreviousScene::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    if (isLoading) return;
    isLoading = SceneManager::Instance()->BackToPreviousScene(numberOfBacks);
    if (isLoading && _triggerForTransition) SceneManager::Instance()->LockNextTransition();
}

void BackToPreviousSceneWithFlush::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("numberOfBacks", numberOfBacks);
    fields("_sceneRefToBeLoaded", _sceneRefToBeLoaded);
    fields("_sceneStringToBeLoaded", _sceneStringToBeLoaded);
    fields("_awaitableDestroyObjects", _awaitableDestroyObjects);
}

void BackToPreviousSceneWithFlush::Register() {
    Listen(EventBase::evBackToPrevious, EventBase::TransitionFullIn);
    trHandler = GetComponent<TransitionHandler>();
}

void BackToPreviousSceneWithFlush::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                           const Param&) {
    if (event == EventBase::TransitionFullIn) {
        if (isLoading) FlushAndLeave();
    } else if (!isLoading) {
        isLoading = SceneManager::Instance()->TransitionWithoutLoad(trHandler->TransitionName());
        if (isLoading) SceneManager::Instance()->LockNextTransition();
    }
}

Task<> BackToPreviousSceneWithFlush::FlushAndLeave() {
    for (const auto& object : _awaitableDestroyObjects) {
        const auto disposable = object ? object->GetComponent<IAsyncDisposable>() : nullptr;
        if (!disposable) continue;
        // Not awaited itself: a task ends with its owner, and this one may well destroy it.
        const Task<> cleaning = disposable->AwaitableDestroy();
        co_await Until([cleaning] { return !cleaning.IsRunning(); });
    }

    SceneManager& scenes = *SceneManager::Instance();
    if (_sceneRefToBeLoaded.IsValid()) {
        scenes.DirectLoad(_sceneRefToBeLoaded, true);
    } else if (_sceneStringToBeLoaded.empty()) {
        scenes.DirectBack(numberOfBacks);
    } else {
        scenes.DirectLoad(_sceneStringToBeLoaded, true);
    }
}

}  // namespace ringlets
