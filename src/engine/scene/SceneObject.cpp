/*
 * Keeps the object tree consistent while objects move, switch on and off, and come and go. A
 * parent owns its children, and roots hang below a nameless holder, whose own active flag tells
 * templates from live objects. Changes of activity are gathered over the whole subtree first and
 * only then run as hooks, in component order. World matrices are computed on demand: a setter
 * marks the subtree stale, and the next read rebuilds what it needs from the top down.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

struct InstanceIds {
    int last = 0;
};

}  // namespace

SceneObject::SceneObject(std::string name)
    : instanceId{++AppState<InstanceIds>().last}, name{std::move(name)} {}

SceneObject::~SceneObject() {
    Expire();
    // Clearing here frees the children and then the components while the name and tag still exist;
    // left to member destruction, those two would go first.
    children.clear();
    components.clear();
}

std::unique_ptr<SceneObject> SceneObject::MakeHolder(bool active) {
    std::unique_ptr<SceneObject> holder{new SceneObject{""}};
    holder->activeSelf = holder->activeInHierarchy = active;
    return holder;
}

SceneObject& SceneObject::Holder() const {
    return parent ? parent->Holder() : const_cast<SceneObject&>(*this);
}

std::string SceneObject::Path() const {
    return Parent() ? Concat(parent->Path(), "/", name) : name;
}

bool SceneObject::IsTemplate() const {
    // The holder decides, not the object's own flag, so a switched-off object in the scene is no
    // template.
    return !Holder().activeSelf;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    RunActivityHooks(std::move(affected));
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active = activeSelf && !isDying && parent->activeInHierarchy;
    // When the result is unchanged, nothing below can change either, so the walk stops. The new
    // value is stored before the children are visited because they read it from their parent.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->CollectActivityChanges(affected);
}

void SceneObject::RunActivityHooks(std::vector<Component*> affected) {
    std::ranges::stable_sort(affected, {}, &Component::order);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshLiveness();
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (newParent && newParent->IsWithin(*this)) throw Error{Concat(name, " cannot go below itself")};
    if (newParent && newParent->IsTemplate() != IsTemplate()) {
        throw Error{Concat(name, " cannot move into or out of a template: instantiate it")};
    }
    // Without a new parent the object becomes a root under its own holder, so a kept object stays
    // kept and a template stays a template.
    MoveUnder(newParent ? *newParent : Holder(), keep);
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(*TheWorld().keptRoot, Keep::World);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    if (isDying || &newParent == parent) return;
    // Read while the old parent is still in place, since reattaching changes what these return.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    SceneObject& oldParent = *parent;
    newParent.Attach(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = newParent.WorldScale();
        // A world scale of 6 below a parent scaled 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the quotient is useless, so mix picks the present local scale there.
        SetLocalScale(glm::mix(scale / parentScale, localScale, glm::equal(parentScale, Vec3{0})));
    }
    for (const auto& component : GetComponentsInChildren<Component>(Search::All)) {
        if (component->wasCreated) component->RunHook(&Component::OnParentChanged, "OnParentChanged");
    }
    RefreshActivity();
    oldParent.NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise free the object. Its parent pointer stays
    // as it was: Attach overwrites it, and SetSiblingIndex relies on it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkMoved();
    children.push_back(std::move(child));
}

void SceneObject::TakeChildrenOf(SceneObject& other) {
    std::vector<Component*> affected;
    // Hooks wait until all the children are attached, so they find the complete set.
    for (auto& child : std::exchange(other.children, {})) {
        Attach(std::move(child));
        children.back()->CollectActivityChanges(affected);
    }
    RunActivityHooks(std::move(affected));
    NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (const auto& component : GetComponents<Component>()) {
        if (component->IsLive()) component->RunHook(&Component::OnChildrenChanged, "OnChildrenChanged");
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    Attach(std::unique_ptr<SceneObject>{new SceneObject{std::move(childName)}});
    SceneObject& child = *children.back();
    child.activeInHierarchy = activeInHierarchy;
    NotifyChildrenChanged();
    return child;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "a/b" the first child named "a" is searched for "b"; a later sibling of the same
        // name is not tried.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wantedName) const {
    Ref<SceneObject> found;
    Walk(Search::All, [&](SceneObject& object) {
        if (&object != this && object.name == wantedName) found = object;
        return !found;
    });
    return found;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts places with the object taken out, so it is the final one: in a, b, c,
    // moving a to 2 gives b, c, a.
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->NotifyChildrenChanged();
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    // Owner, type and order are set before CreateIfDue, because creation hooks may run inside it.
    component.ownerObject = this;
    component.type = &type;
    component.order = type.order;
    component.CreateIfDue();
    component.RefreshLiveness();
    return component;
}

bool SceneObject::Invoke(std::string_view method, const MethodArgument& argument) {
    bool found = false;
    // The |= does not short-circuit, so components after the first match are called too.
    for (const auto& component : GetComponents<Component>())
        found |= InvokeMethod(*component, method, argument);
    return found;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse: a world angle of 90 below a parent
    // turned by 30 gives a local 60.
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

Vec3 SceneObject::InverseTransformVector(Vec3 world) const {
    glm::mat3 axes{WorldMatrix()};
    // An axis scaled to nothing (a flat interface, a shrunken button) is taken as unscaled.
    for (int axis = 0; axis < 3; ++axis) {
        if (axes[axis] == Vec3{0}) axes[axis] = glm::mat3_cast(Rotation())[axis];
    }
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * world : Vec3{0};
}

void SceneObject::MarkMoved() {
    // Below a stale matrix all are stale already.
    if (std::exchange(isMatrixStale, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::RefreshMatrix() const {
    // Asking the parent for its matrix refreshes stale ancestors first. This keeps the rule that
    // MarkMoved relies on when it stops early: nothing below a stale matrix is fresh.
    const Mat4 above = parent ? parent->WorldMatrix() : Mat4{1};
    const glm::mat3 turn = localRotation == kNoRotation ? glm::mat3{1} : glm::mat3_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] = above * Vec4{turn[axis] * localScale[axis], 0};
    worldMatrix[3] = above * Vec4{localPosition, 1};
    isMatrixStale = false;
    // Counted on refresh, not on each move, so several moves between two reads raise it once.
    ++placementVersion;
}

}  // namespace ringlets
