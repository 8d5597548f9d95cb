#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ringlets {

struct MethodArgument;

inline constexpr std::string_view kUntagged = "Untagged";

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };
/// Whether a search skips inactive objects.
enum class Search { Active, All };

/// A named, placed node of the scene. It owns its components and its children.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    int InstanceId() const { return instanceId; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const;
    /// Whether it, or an ancestor, goes at the end of this frame.
    bool IsBeingDestroyed() const { return isDoomed || (parent && parent->IsBeingDestroyed()); }

    // Hierarchy. Survival across scene loads follows the root.
    Ref<SceneObject> Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& Root() { return Parent() ? parent->Root() : *this; }
    /// Becomes the last child of `newParent`, or a root when that is empty.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);
    /// Makes the object a root that survives scene loads.
    void KeepAcrossScenes();
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy, so the loop over it may change the hierarchy.
    std::vector<Ref<SceneObject>> Children() const;
    /// The child of that name, active or not; "a/b" goes further down.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below, active or not.
    Ref<SceneObject> FindDescendant(std::string_view wantedName) const;
    SceneObject& AddChild(std::string childName);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    // Placement. Angles are degrees, counter-clockwise about z.
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    float LocalAngle() const { return ToEuler(localRotation).z; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Vec2 Position2D() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetPosition(Vec3 position) { SetLocalPosition(parent->InverseTransformPoint(position)); }
    /// Keeps the world z.
    void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(Quat rotation);
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }

    const Mat4& WorldMatrix() const {
        if (isMatrixStale) RefreshMatrix();
        return worldMatrix;
    }
    /// Differs from its last value whenever the world placement may have changed since.
    unsigned PlacementVersion() const {
        if (isMatrixStale) RefreshMatrix();
        return placementVersion;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 TransformVector(Vec3 local) const { return WorldMatrix() * Vec4{local, 0}; }
    Vec3 InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }
    Vec3 InverseTransformVector(Vec3 world) const;

    // Components. `T` may be a base class or an interface; searches include the object itself.

    /// On an active object the component's `OnCreate` and `OnEnable` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(kComponentType<T>));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found;
        Walk(search, [&](const SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        constexpr std::size_t kUsualCount = 16;  // the interface asks on every frame
        std::vector<Ref<T>> found;
        found.reserve(kUsualCount);
        Walk(search, [&](const SceneObject& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        const Ref<T> own = search == Search::All || activeInHierarchy ? GetComponent<T>() : nullptr;
        return own || !parent ? own : parent->GetComponentInParent<T>(search);
    }

    /// Visits this object and, depth first, those below, while `visit` answers true. The object
    /// itself is visited even when inactive. `visit` must not change the hierarchy.
    template <class Visit>
    bool Walk(Search search, const Visit& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return false;
        for (const auto& child : children) {
            if ((search == Search::All || child->activeSelf) && !child->Walk(search, visit)) return false;
        }
        return true;
    }

    /// Calls the described method of that name on every component that has one; false when none has.
    bool Invoke(std::string_view method, const MethodArgument& argument);

private:
    friend class TreeBuilder;
    friend class World;

    explicit SceneObject(std::string name);
    /// A nameless parent for roots, which is never seen from outside.
    static std::unique_ptr<SceneObject> MakeHolder(bool active);
    SceneObject& Holder() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<SceneObject> child);
    void MoveUnder(SceneObject& newParent, Keep keep);
    void TakeChildrenOf(SceneObject& other);
    void NotifyChildrenChanged();
    void CollectActivityChanges(std::vector<Component*>& affected);
    static void RunActivityHooks(std::vector<Component*> affected);
    void RefreshActivity();
    void MarkMoved();
    void RefreshMatrix() const;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable unsigned placementVersion = 0;
    mutable bool isMatrixStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isDoomed = false;
    bool isDying = false;  // its destruction hooks have begun
    int layer = 0;
    int instanceId;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::string name;
    std::string tag{kUntagged};
};

}  // namespace ringlets
