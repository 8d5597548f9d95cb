#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// Every live object: those of the active scene, and those kept across scenes.
class World {
public:
    World();

    /// Asks for `content/scenes/<name>.json` to replace the active scene as the next frame begins.
    /// False, and nothing happens, when there is no such scene.
    bool LoadScene(std::string_view name);
    bool IsLoading() const { return requestedScene.has_value(); }
    const std::string& ActiveSceneName() const { return activeSceneName; }

    /// After the new scene's creation and enable hooks, before its first-frame hooks.
    Signal<const std::string&> SceneLoaded;
    /// The file had a mistake, which has been logged; the old scene stays.
    Signal<const std::string&> SceneFailed;

    /// The scene's roots, then the kept ones.
    std::vector<Ref<SceneObject>> Roots() const;

    /// Visits every active object, in the order of `Roots`, while `visit` answers true.
    template <class Visit>
    void Walk(const Visit& visit) const {
        const auto visitReal = [&](SceneObject& object) { return !object.parent || visit(object); };
        if (sceneRoot->Walk(Search::Active, visitReal)) keptRoot->Walk(Search::Active, visitReal);
    }

    /// The unseen parents of the scene's roots and of the templates.
    SceneObject& SceneRoot() { return *sceneRoot; }
    SceneObject& TemplateRoot() { return *templateRoot; }

    void Doom(SceneObject& object);
    void Doom(Component& component);

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    /// The components that override one per-frame hook.
    struct HookList {
        void (Component::*hook)();
        const char* name;
        std::vector<Ref<Component>> components;
    };

    void AwaitFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(component); }
    void RunFirstFrames();
    static void Enlist(HookList& list, Component& component);
    void Run(HookList& list);

    void LoadRequestedScene();
    void DestroyDoomed();
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    void DestroyAllBelow(SceneObject& root);
    void Clear();

    std::unique_ptr<SceneObject> sceneRoot, keptRoot, templateRoot;
    std::string activeSceneName;
    std::optional<std::string> requestedScene;
    std::vector<Ref<Component>> awaitingFirstFrame;
    HookList physicsSteps{&Component::OnPhysicsStep, "OnPhysicsStep"};
    HookList updates{&Component::OnUpdate, "OnUpdate"};
    HookList lateUpdates{&Component::OnLateUpdate, "OnLateUpdate"};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

inline World& TheWorld() {
    return AppState<World>();
}

/// A new, empty, active root of the scene.
Ref<SceneObject> CreateObject(std::string name);

/// Copies a template or a live object, references within it remapped, as `name + "(Clone)"`. The copy
/// has the original's local placement. Its creation and enable hooks run inside the call.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);
/// The same, at a world position and rotation.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent = nullptr);

/// Copies a component's object, and answers the copy's component of that class.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
    return Instantiate(Ref<SceneObject>{original->Owner()}, placement...)->template GetComponent<T>();
}

/// Destroys at the end of the frame. An empty handle is ignored.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);
/// Destroys after that many seconds of scaled time.
void Destroy(const Ref<SceneObject>& object, float delay);

// Lookups among the active objects. They walk the whole world: keep the answer.

Ref<SceneObject> FindObject(std::string_view name);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
    Ref<T> found;
    TheWorld().Walk([&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    TheWorld().Walk([&](SceneObject& object) {
        for (auto& component : object.GetComponents<T>()) found.push_back(std::move(component));
        return true;
    });
    return found;
}

}  // namespace ringlets
