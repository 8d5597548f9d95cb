/*
 * Turns an object's JSON, which may name templates, into one self-contained document. ExpandObject
 * starts from the expanded template and lays the object's own members over it with Apply, which
 * calls ExpandObject again for each added child. TemplateDocument reads a template file, expands
 * it the same way and keeps the result, so the three recurse into one another until no template is
 * left to fill in.
 */
#include "engine/assets/ObjectDocument.h"

#include <map>

#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"

namespace ringlets {

namespace {

/// Templates by path. An entry is null while its template is being expanded.
struct ExpandedTemplates {
    std::map<std::string, Json, std::less<>> documents;
};

void Apply(Json& object, const Json& patch);

// Tests all direct children before going deeper, so a child wins over a grandchild. Below that the
// search runs branch by branch: a match deep in the first child comes before a shallower one in
// the second.
Json* FindDescendant(Json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (Json& child : object["children"]) {
        if (AsString(Member(child, "name")) == name) return &child;
    }
    for (Json& child : object["children"]) {
        if (Json* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// Each step of a path may skip levels: "Arm/Hand" takes an Arm anywhere below the object, then a
// Hand anywhere below that Arm.
void ApplyOverrides(Json& object, const Json& overrides) {
    for (const auto& [path, patch] : overrides.items()) {
        Json* target = &object;
        for (const std::string& name : Split(path, '/'))
            target = target ? FindDescendant(*target, name) : nullptr;
        if (!target) throw Error{Concat("overrides: the template has no object \"", path, "\"")};
        Within(path, [&] { Apply(*target, patch); });
    }
}

void ApplyComponents(Json& components, const Json& patches) {
    ExpectJson(patches.is_object(), patches, "components as an object, by type");
    for (const auto& [type, fields] : patches.items()) {
        // Null takes away a component that the template has.
        if (fields.is_null()) {
            components.erase(type);
        } else if (components.contains(type)) {
            // Only the fields named here change, each replaced whole; the others keep the
            // template's values.
            components[type].update(fields);
        } else {
            components[type] = fields;
        }
    }
}

void Apply(Json& object, const Json& patch) {
    ExpectJson(patch.is_object(), patch, "an object");
    // Must run before the loop below overwrites the name.
    if (patch.contains("name") && object.contains("name"))
        object[kFormerNames].push_back(Json(Member(object, "name")));
    // Done before the patch's own children are added, so override paths find only what came from
    // the template.
    ApplyOverrides(object, Member(patch, "overrides"));
    for (const auto& [key, value] : patch.items()) {
        if (key == "components") {
            ApplyComponents(object[key], value);
        } else if (key == "children") {
            for (const Json& child : value) object[key].push_back(ExpandObject(child));
        } else if (key != "template" && key != "overrides") {
            object[key] = value;
        }
    }
}

}  // namespace

Json ExpandObject(const Json& object) {
    Json expanded = Json::object();
    if (const Json& path = Member(object, "template"); !path.is_null()) {
        auto base = TemplateDocument(AsString(path));
        ExpectJson(base.has_value(), path, "the path of a template");
        expanded = std::move(*base);
    }
    Within(AsString(Member(object, "name")), [&] { Apply(expanded, object); });
    return expanded;
}

std::optional<Json> TemplateDocument(std::string_view path) {
    auto& documents = AppState<ExpandedTemplates>().documents;
    const std::string file = Concat("templates/", path, ".json");
    if (const auto known = documents.find(path); known != documents.end()) {
        if (known->second.is_null()) throw Error{Concat(file, " contains itself")};
        return std::make_optional<Json>(known->second);
    }

    auto json = TheData().ReadJson(file);
    if (!json) return std::nullopt;
    // "ui/Button" gives "Button". Without a slash, rfind gives npos, which plus 1 wraps to 0, and
    // the whole path is the name.
    if (json->is_object() && !json->contains("name")) (*json)["name"] = path.substr(path.rfind('/') + 1);
    // The null entry lets a nested request for the same path be recognised above. Map iterators
    // stay valid while nested templates add their own entries.
    const auto entry = documents.emplace(path, nullptr).first;
    try {
        entry->second = Within(file, [&] { return ExpandObject(*json); });
    } catch (const Error&) {
        // A null entry left behind would make the next request report a template that contains
        // itself.
        documents.erase(entry);
        throw;
    }
    return std::make_optional<Json>(entry->second);
}

}  // namespace ringlets
