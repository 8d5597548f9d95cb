/*
 * Loads templates and assets by path and resolves the references between them. A reference passes
 * through Linker::Resolve, which makes an inline asset or has FindResource try a template and then
 * an asset file. Both loaders enter their results in the maps before reading any fields, so
 * references that run in circles find the entry instead of loading again. The linker in use
 * decides what a short name means while a file is being read.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/Fields.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

/// Lets the assets of one file name each other as "#name".
class AssetFileLinker final : public Linker {
public:
    explicit AssetFileLinker(std::string path) : path{std::move(path)} {}

    Object& Resolve(const Json& reference, const WantedType& wanted) override {
        const std::string text = AsString(reference);
        // In the file "ui/Colors", "#Red" becomes "@ui/Colors#Red", which the base class can look
        // up like any other path.
        return Linker::Resolve(text.starts_with('#') ? Json("@" + path + text) : reference, wanted);
    }

private:
    std::string path;
};

void ReadAsset(Asset& asset, const Json& json, Linker& linker) {
    // The names listed are not fields of the asset: MakeAsset and LoadAssetFile deal with them.
    FieldList{asset}.Read(json, linker, {"type", "assetName", "assets"});
}

/// The file's JSON over that of the asset it extends; none when it is missing.
std::optional<Json> ReadAssetFile(std::string_view path, int depth = 0) {
    // Ends a chain of files that extend each other in a circle. Sixteen steps are allowed; a file
    // reached by the sixteenth must not extend another.
    constexpr int kMaxDepth = 16;
    auto own = TheData().ReadJson(Concat("assets/", path, ".json"));
    if (!own || !own->contains("extends")) return own;
    const Json& basePath = Member(*own, "extends");
    auto merged = depth < kMaxDepth ? ReadAssetFile(AsString(basePath), depth + 1) : std::nullopt;
    ExpectJson(merged.has_value(), basePath, Concat("the path of another asset for ", path, " to extend"));
    // The merge is shallow: a member such as "assets" replaces the base's whole member. It also
    // brings in this file's "extends", which is why that is erased afterwards.
    merged->update(*own);
    merged->erase("extends");
    return merged;
}

// A template wins over an asset of the same path, unless nothing on its root fits the wanted type.
Object* FindResource(std::string_view path, const WantedType& wanted) {
    Object* found = wanted.isAsset ? nullptr : wanted.FindOn(LoadTemplate(path).Get());
    return found ? found : wanted.FindOn(TheResources().AssetAt(path).Get());
}

}  // namespace

// Gives the object itself if it fits, else its first component that does. Null goes in and out
// unchanged, so lookups can be passed straight in.
Object* WantedType::FindOn(Object* object) const {
    if (!object || accepts(*object)) return object;
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        for (const auto& component : sceneObject->GetComponents<Component>()) {
            if (accepts(*component)) return component.Get();
        }
    }
    return nullptr;
}

Object& Linker::Resolve(const Json& reference, const WantedType& wanted) {
    const std::string path = AsString(reference);
    Object* found = reference.is_object() ? wanted.FindOn(&TheResources().InlineAsset(reference, *this))
                                          : FindResource(path.substr(path.starts_with('@') ? 1 : 0), wanted);
    ExpectJson(found, reference, Concat("a resource that is a ", ClassName(wanted.type)));
    return *found;
}

Ref<SceneObject> Resources::Template(std::string_view path) {
    // An entry whose handle is empty counts as not loaded and is built again.
    if (const auto known = templates.find(path); known != templates.end() && known->second)
        return known->second;
    const auto document = TemplateDocument(path);
    if (!document) return nullptr;

    return Within(Concat("templates/", path, ".json"), [&] {
        TreeBuilder builder;
        // Known before its fields are read, so that templates can refer to each other.
        const Ref<SceneObject> root = templates[std::string{path}] = builder.Add(*document);
        // Needs `document` alive, since the builder keeps pointers into it.
        builder.Link();
        builder.MoveTo(TheWorld().TemplateRoot());
        return root;
    });
}

Ref<Asset> Resources::AssetAt(std::string_view path) {
    const std::string file{path.substr(0, path.find('#'))};
    // A null entry counts as loaded too: it stands for a file that holds only named assets, or one
    // still being loaded.
    if (!assetsByPath.contains(file)) {
        const std::string fileName = Concat("assets/", file, ".json");
        const auto json = ReadAssetFile(file);
        if (!json) return nullptr;
        try {
            Within(fileName, [&] { LoadAssetFile(file, *json); });
        } catch (const Error&) {
            // Without this key the next call reads the file again and replaces any "#name" entries
            // this attempt left.
            assetsByPath.erase(file);
            throw;
        }
    }
    const auto found = assetsByPath.find(path);
    return found == assetsByPath.end() ? nullptr : found->second;
}

void Resources::LoadAssetFile(const std::string& path, const Json& json) {
    // All are made before any is read, since assets may refer to each other in circles.
    std::vector<std::pair<Asset*, const Json*>> made;
    const auto make = [&](const std::string& key, const std::string& name, const Json& source) {
        made.emplace_back(&MakeAsset(source, name), &source);
        assetsByPath[key] = made.back().first;
    };
    // Marks the file as known while its assets refer to one another.
    assetsByPath[path] = nullptr;
    for (const auto& [name, source] : Member(json, "assets").items())
        make(Concat(path, "#", name), name, source);
    // A file with named assets is an asset itself only if it gives a "type".
    if (json.contains("type") || made.empty()) make(path, path.substr(path.rfind('/') + 1), json);

    AssetFileLinker linker{path};
    for (const auto& [asset, source] : made)
        Within(asset->Name(), [&] { ReadAsset(*asset, *source, linker); });
    // Waits until every asset of the file is read, so that OnLoaded can use the others' fields.
    for (const auto& [asset, source] : made) Within(asset->Name(), [&] { asset->OnLoaded(); });
}

// Makes a new asset at each call and enters it under no path; its name falls back to its type. The
// caller's linker is passed on, so "#name" keeps its meaning inside it.
Asset& Resources::InlineAsset(const Json& json, Linker& linker) {
    Asset& asset = MakeAsset(json, AsString(Member(json, "type")));
    ReadAsset(asset, json, linker);
    asset.OnLoaded();
    return asset;
}

Asset& Resources::MakeAsset(const Json& json, std::string name) {
    // The vector owns the asset through a pointer, so the reference stays good when the vector
    // grows.
    Asset& asset = *assets.emplace_back(TheTypes().MakeAsset(AsString(Member(json, "type"))));
    asset.SetName(json.contains("assetName") ? AsString(json["assetName"]) : std::move(name));
    return asset;
}

void Resources::Clear() {
    templates.clear();
    assetsByPath.clear();
    assets.clear();
}

Resources& TheResources() {
    return AppState<Resources>();
}

}  // namespace ringlets
