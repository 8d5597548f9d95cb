/*
 * Builds trees of scene objects under a private holder, in two passes. Add creates the objects and
 * components and queues each component's JSON; Link then reads those fields, with the builder
 * itself as the linker, so a reference can reach an object that comes later in the file. AddCopyOf
 * works likewise from live objects, first the structure and then the fields. MoveTo comes last and
 * empties the holder into the real parent.
 */
#include "engine/assets/TreeBuilder.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Layers.h"

namespace ringlets {

namespace {

/// What a content file says of an object itself.
struct ObjectFields {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", active);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }

    // A plain number such as 90 turns about z alone; anything else is read as three Euler angles.
    Quat Rotation() const {
        return rotation.is_number() ? RotationZ(AsFloat(rotation)) : FromEuler(ReadValue<Vec3>(rotation));
    }

    std::string name;
    std::string tag{kUntagged};
    std::string layer;  // the parent's when empty
    bool active = true;
    Vec3 position{0};
    Json rotation = 0;  // degrees about z, or about all three axes
    Vec3 scale{1};
};

/// The shallowest object of that name below `scope`.
SceneObject* FindBelow(SceneObject& scope, const std::string& name) {
    for (auto level = scope.Children(); !level.empty();) {
        std::vector<Ref<SceneObject>> next;
        SceneObject* found = nullptr;
        for (const auto& object : level) {
            // The exchange stores this match and yields the one before, null the first time. So
            // only a second match at the same depth throws; deeper ones are never looked at.
            if (object->Name() == name && std::exchange(found, object.Get())) {
                throw Error{Concat("two objects are named \"", name, "\": write \"parent/", name, "\"")};
            }
            std::ranges::copy(object->Children(), std::back_inserter(next));
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

TreeBuilder::TreeBuilder() : holder{SceneObject::MakeHolder(false)} {}

SceneObject& TreeBuilder::Add(const Json& json) {
    return Build(json, *holder);
}

SceneObject& TreeBuilder::Build(const Json& json, SceneObject& parent) {
    SceneObject& object = parent.AddChild("");
    // Kept so that IsOrWasNamed can look up former names during Link.
    sources[&object] = &json;
    Within(AsString(Member(json, "name")), [&] {
        ObjectFields own;
        FieldList{own}.Read(json, *this, {"components", "children", kFormerNames});
        object.SetName(own.name);
        object.SetTag(own.tag);
        // The parent's layer is already final here, since children are built after their parent's
        // own settings.
        object.SetLayer(own.layer.empty() ? parent.Layer() : LayerNamed(own.layer));
        object.SetActive(own.active);
        object.SetLocalPosition(own.position);
        object.SetLocalRotation(own.Rotation());
        object.SetLocalScale(own.scale);
        AddComponents(object, Member(json, "components"));
        for (const Json& child : Member(json, "children")) Build(child, object);
    });
    return object;
}

void TreeBuilder::AddComponents(SceneObject& object, const Json& components) {
    for (const auto& [key, fields] : components.items()) {
        // "Door#left" adds a Door. Without a "#", find gives npos and the whole key is the type.
        Component& component = object.AddComponent(TheTypes().ComponentNamed(key.substr(0, key.find('#'))));
        if (fields.contains("enabled")) component.SetEnabled(ReadValue<bool>(fields["enabled"]));
        if (fields.contains("order")) component.order = ReadValue<int>(fields["order"]);
        // The full key is kept because FindLabelled needs the label.
        unread.push_back({&component, key, &fields});
    }
}

void TreeBuilder::Link() {
    for (const auto& [component, key, fields] : unread) {
        // Relative paths start at the owner of the component being read, so this must be set
        // before each read.
        referrer = &component->Owner();
        Within(Concat(referrer->Path(), ": ", key), [&] {
            FieldList{*component}.Read(*fields, *this, {"enabled", "order"});
        });
    }
}

SceneObject& TreeBuilder::AddCopyOf(SceneObject& original) {
    CloneMap clones;
    SceneObject& copy = Copy(original, *holder, clones);
    // The map is complete by now, so a field that points at any object of the original tree can be
    // matched with its clone. Each component has an entry, or `at` would throw.
    for (const auto& component : original.GetComponentsInChildren<Component>(Search::All)) {
        auto& clone = static_cast<Component&>(*clones.at(component.Get()));
        FieldList{clone}.CopyFrom(FieldList{*component}, clones);
    }
    return copy;
}

// Copies the structure and the settings of objects and components, and records each pair in
// `clones`. Component fields are left to AddCopyOf.
SceneObject& TreeBuilder::Copy(SceneObject& original, SceneObject& parent, CloneMap& clones) {
    SceneObject& copy = parent.AddChild(original.Name());
    clones[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.components) {
        Component& clone = copy.AddComponent(*component->type);
        clone.SetEnabled(component->Enabled());
        clone.order = component->order;
        clones[component.get()] = &clone;
    }
    for (const auto& child : original.children) Copy(*child, copy, clones);
    return copy;
}

// Call it after Link: components that wake earlier would still have unread fields.
void TreeBuilder::MoveTo(SceneObject& parent) {
    parent.TakeChildrenOf(*holder);
}

Object& TreeBuilder::Resolve(const Json& reference, const WantedType& wanted) {
    const std::string text = AsString(reference);
    // Assets, objects written in place and "@" paths lie outside this tree; any other text is a
    // path within it.
    if (wanted.isAsset || reference.is_object() || text.starts_with('@'))
        return Linker::Resolve(reference, wanted);

    // "Door/Hinge#left" splits into "Door/Hinge" and "#left". With no path before the label, the
    // referrer itself is meant.
    const std::size_t labelAt = std::min(text.find('#'), text.size());
    SceneObject* object = FindObject(text.substr(0, labelAt));
    // Enough ".." steps lead to the holder, which is not part of the file.
    ExpectJson(object && object != holder.get(), reference,
               "an object of this file, or \"@\" and a resource");
    // An unknown label gives null, which FindOn passes on to the check below.
    Object* found = labelAt < text.size() ? wanted.FindOn(FindLabelled(*object, text.substr(labelAt)))
                                          : wanted.FindOn(object);
    ExpectJson(found, reference, Concat("an object with a ", ClassName(wanted.type)));
    return *found;
}

// Only a name in first place is searched for outwards. "Hinge" may be found near any ancestor, but
// "./Hinge" must lie below the referrer and "../Hinge" below its parent.
SceneObject* TreeBuilder::FindObject(const std::string& path) const {
    SceneObject* object = referrer;
    bool isFirstStep = true;
    for (const std::string& step : Split(path, '/')) {
        if (step == "..") {
            object = object->parent;
        } else if (!step.empty() && step != ".") {
            object = isFirstStep ? FindNearest(step) : FindBelow(*object, step);
        }
        if (!object) break;
        isFirstStep = false;
    }
    return object;
}

// Walks from the referrer up to the holder. At each level what lies below comes before the object
// itself, so a child wins over an ancestor of the same name.
SceneObject* TreeBuilder::FindNearest(const std::string& name) const {
    for (SceneObject* scope = referrer; scope; scope = scope->parent) {
        if (SceneObject* found = FindBelow(*scope, name)) return found;
        if (IsOrWasNamed(*scope, name)) return scope;
    }
    return nullptr;
}

// Lets a template's references to its own root survive renaming: a "Button" used under the name
// "Start" still answers to "Button". The holder has no source and so never matches.
bool TreeBuilder::IsOrWasNamed(const SceneObject& object, const std::string& name) const {
    if (!sources.contains(&object)) return false;
    const Json& former = Member(*sources.at(&object), kFormerNames);
    return object.Name() == name || std::find(former.begin(), former.end(), name) != former.end();
}

Component* TreeBuilder::FindLabelled(const SceneObject& object, const std::string& label) const {
    for (const Unread& entry : unread) {
        // The label includes its "#", so "#left" matches "Door#left" but not "Door#upleft".
        if (&entry.component->Owner() == &object && entry.key.ends_with(label)) return entry.component;
    }
    return nullptr;
}

}  // namespace ringlets
