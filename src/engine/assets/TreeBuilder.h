#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Linker.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// Builds dormant objects from expanded JSON, or as copies of others. References are resolved only
/// when all objects exist. What is not moved out is destroyed with the builder.
class TreeBuilder final : private Linker {
public:
    TreeBuilder();

    /// `json` must outlive the call of `Link`.
    SceneObject& Add(const Json& json);
    /// Reads the fields of the components that `Add` made.
    void Link();

    SceneObject& AddCopyOf(SceneObject& original);

    /// Hands the built objects over; under an active parent they wake.
    void MoveTo(SceneObject& parent);

private:
    struct Unread {
        Component* component;
        std::string key;  // "Type" or "Type#label"
        const Json* fields;
    };

    SceneObject& Build(const Json& json, SceneObject& parent);
    void AddComponents(SceneObject& object, const Json& components);
    SceneObject& Copy(SceneObject& original, SceneObject& parent, CloneMap& clones);

    Object& Resolve(const Json& reference, const WantedType& wanted) override;
    SceneObject* FindObject(const std::string& path) const;
    SceneObject* FindNearest(const std::string& name) const;
    bool IsOrWasNamed(const SceneObject& object, const std::string& name) const;
    Component* FindLabelled(const SceneObject& object, const std::string& label) const;

    std::unique_ptr<SceneObject> holder;
    std::vector<Unread> unread;
    std::map<const SceneObject*, const Json*> sources;
    SceneObject* referrer = nullptr;  // whose fields are being read
};

}  // namespace ringlets
