#pragma once

#include <string>
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/TransitionHandler.h"

namespace ringlets {

/// Answers the back event, once, by going back along the scene manager's stack.
class BackToPreviousScene final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    int numberOfBacks = 1;
    bool _triggerForTransition = false;  // the scene returned to must then remove the locked transition
    bool isLoading = false;
};

/// Something that needs time to clean up before its scene is left.
class IAsyncDisposable {
public:
    virtual Task<> AwaitableDestroy() = 0;

protected:
    ~IAsyncDisposable() = default;
};

/// Answers the back event by covering the screen, waiting for objects to clean up, and only then
/// leaving. The next scene must remove the locked transition.
class BackToPreviousSceneWithFlush final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;

    /// Goes forward to that scene in place of going back.
    void SetSceneToBeLoaded(SceneReference reference) { _sceneRefToBeLoaded = std::move(reference); }
    void SetSceneToBeLoaded(std::string level) { _sceneStringToBeLoaded = std::move(level); }

private:
    Task<> FlushAndLeave();

    int numberOfBacks = 1;
    SceneReference _sceneRefToBeLoaded;
    std::string _sceneStringToBeLoaded;
    std::vector<Ref<SceneObject>> _awaitableDestroyObjects;
    Ref<TransitionHandler> trHandler;
    bool isLoading = false;
};

}  // namespace ringlets
