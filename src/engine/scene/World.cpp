/*
 * Drives the life of scene objects: it loads scenes, runs per-frame hooks in component order, and
 * destroys what has been doomed. Requests to load or destroy are only recorded when made and
 * carried out later, so hooks may make them while lists are being walked. New trees are built
 * apart in a TreeBuilder and moved under a holder once complete. A component joins the per-frame
 * lists its type needs when its first frame comes.
 */
#include "engine/scene/World.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/Fields.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/assets/TreeBuilder.h"

namespace ringlets {

namespace {

std::string SceneFile(std::string_view name) {
    return Concat("scenes/", name, ".json");
}

void BuildScene(const std::string& name, TreeBuilder& builder) {
    const Json scene = TheData().ReadJson(SceneFile(name)).value();
    Within(SceneFile(name), [&] {
        ExpectJson(Member(scene, "objects").is_array(), scene, "{\"objects\": [...]}");
        Json objects = Json::array();
        for (const Json& object : scene["objects"]) objects.push_back(ExpandObject(object));
        for (const Json& object : objects) builder.Add(object);
        builder.Link();
    });
}

SceneObject& AddClone(TreeBuilder& builder, SceneObject& original) {
    SceneObject& copy = builder.AddCopyOf(original);
    copy.SetName(original.Name() + "(Clone)");
    return copy;
}

// The handle is taken by value because a reference could dangle once the routine is suspended. If
// the object has gone meanwhile, Destroy ignores the empty handle.
Routine DestroyLater(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    Destroy(object);
}

}  // namespace

World::World()
    : sceneRoot{SceneObject::MakeHolder(true)},
      keptRoot{SceneObject::MakeHolder(true)},
      templateRoot{SceneObject::MakeHolder(false)} {}

bool World::LoadScene(std::string_view name) {
    if (!TheData().Find(SceneFile(name))) return false;
    requestedScene = name;
    return true;
}

void World::LoadRequestedScene() {
    if (!requestedScene) return;
    // The request is cleared first, so a scene that fails is not tried again next frame, and a
    // hook or handler may request another.
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    TreeBuilder builder;
    if (!Guarded(typeid(World), "LoadScene", [&] { BuildScene(name, builder); }))
        return SceneFailed.Raise(name);

    // The old scene goes only after the new one has been built, so a mistake in the file leaves it
    // in place.
    DestroyAllBelow(*sceneRoot);
    activeSceneName = name;
    builder.MoveTo(*sceneRoot);
    SceneLoaded.Raise(name);
}

std::vector<Ref<SceneObject>> World::Roots() const {
    auto roots = sceneRoot->Children();
    std::ranges::copy(keptRoot->Children(), std::back_inserter(roots));
    return roots;
}

void World::RunFirstFrames() {
    // OnFirstFrame may add components that wait in turn, so batches are taken until none is left.
    while (!awaitingFirstFrame.empty()) {
        auto batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->order; });
        for (const auto& component : batch) {
            // A component that is not live is passed over with hadFirstFrame still false, because
            // || stops before the exchange.
            if (!component->IsLive() || std::exchange(component->hadFirstFrame, true)) continue;
            if (component->type->hasPhysicsStep) Enlist(physicsSteps, *component);
            if (component->type->hasUpdate) Enlist(updates, *component);
            if (component->type->hasLateUpdate) Enlist(lateUpdates, *component);
            component->RunHook(&Component::OnFirstFrame, "OnFirstFrame");
        }
    }
}

void World::Enlist(HookList& list, Component& component) {
    // Searches from the back and places equals in order of arrival: a new 5 enters 0, 5, 10 just
    // before the 10. Empty handles have no order and are stepped over.
    auto place = list.components.end();
    while (place != list.components.begin() && (!place[-1] || place[-1]->order > component.order)) --place;
    list.components.emplace(place, component);
}

void World::Run(HookList& list) {
    RunFirstFrames();
    std::erase(list.components, nullptr);
    for (const auto& component : list.components) {
        if (component->IsLive()) component->RunHook(list.hook, list.name);
    }
}

void World::Doom(SceneObject& object) {
    if (object.IsTemplate()) throw Error{Concat(object.Name(), " is a template: destroy its copy")};
    // The flag lets an object into the queue once, however often it is destroyed.
    if (!std::exchange(object.isDoomed, true)) doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.isDoomed, true)) doomedComponents.emplace_back(component);
}

void World::DestroyDoomed() {
    // Hooks run here may doom more, so both queues are swapped out and the loop goes on until they
    // stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->Retire();
            auto& siblings = component->Owner().components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    // Nothing is freed until every hook has run, so hooks may still use whatever goes with them.
    std::vector<Component*> affected;
    for (const auto& object : objects) {
        if (!object) continue;
        // isDying makes the activity computed below come out false and stops MoveUnder from moving
        // a member; isDoomed keeps it from being queued again.
        object->Walk(Search::All,
                     [](SceneObject& member) { return member.isDoomed = member.isDying = true; });
        object->CollectActivityChanges(affected);
    }
    SceneObject::RunActivityHooks(std::move(affected));
    for (const auto& object : objects) {
        if (!object) continue;
        for (const auto& component : object->GetComponentsInChildren<Component>(Search::All))
            component->Retire();
    }
    for (const auto& object : objects) {
        // Freeing one listed object empties the handles of others that lay below it.
        if (!object) continue;
        SceneObject& parent = *object->parent;
        // The returned owner is dropped at once, which frees the subtree, so the parent had to be
        // fetched beforehand.
        object->Detach();
        parent.NotifyChildrenChanged();
    }
}

void World::DestroyAllBelow(SceneObject& root) {
    while (root.ChildCount() > 0) DestroyNow(root.Children());
    DestroyDoomed();
}

void World::Clear() {
    // Hooks of kept objects may create scene objects, so both holders are emptied until neither
    // has roots. Templates go last, as those hooks may still copy them.
    while (!Roots().empty()) {
        DestroyAllBelow(*sceneRoot);
        DestroyAllBelow(*keptRoot);
    }
    templateRoot->children.clear();
}

Ref<SceneObject> CreateObject(std::string name) {
    return TheWorld().SceneRoot().AddChild(std::move(name));
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    TreeBuilder builder;
    SceneObject& copy = AddClone(builder, *original);
    builder.MoveTo(parent ? *parent : TheWorld().SceneRoot());
    return copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent) {
    SceneObject& home = parent ? *parent : TheWorld().SceneRoot();
    TreeBuilder builder;
    SceneObject& copy = AddClone(builder, *original);
    // The copy is not below home yet, so its local placement is worked out through home: with home
    // at x = 10, unturned and unscaled, world x = 12 gives 2. It is set before MoveTo, so hooks
    // run there find the copy in place.
    copy.SetLocalPosition(home.InverseTransformPoint(position));
    copy.SetLocalRotation(glm::conjugate(home.Rotation()) * rotation);
    builder.MoveTo(home);
    return copy;
}

void Destroy(const Ref<SceneObject>& object) {
    if (object) TheWorld().Doom(*object);
}

void Destroy(const Ref<Component>& component) {
    if (component) TheWorld().Doom(*component);
}

void Destroy(const Ref<SceneObject>& object, float delay) {
    if (object) DestroyLater(object, delay).StartFor(object);
}

Ref<SceneObject> FindObject(std::string_view name) {
    Ref<SceneObject> found;
    TheWorld().Walk([&](SceneObject& object) {
        if (object.Name() == name) found = object;
        return !found;
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    TheWorld().Walk([&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        return true;
    });
    return found;
}

}  // namespace ringlets
