/*
 * Turns a tree of objects into JSON text and back. Saving builds the whole document first, each
 * component filling its own node and its children following in an array, then lays it out as text
 * and hands it to the file store, packed or plain. Loading finds the text in a resource or a file,
 * unpacks it if its name or the caller says so, and passes it to `Restore`, which parses and
 * checks it before a component sees it. Read failures are noted in the shared `_lastError`.
 */
#include "framework/storage/JSONSerializer.h"

#include "engine/assets/DataFolders.h"
#include "engine/core/Error.h"
#include "framework/storage/Serializer.h"

namespace ringlets {

namespace {

constexpr std::string_view ARRAY_OF_CHILDREN = "children";
constexpr std::string_view kPlainExtension = ".json";

std::string_view ExtensionFor(bool isCompressed) {
    return isCompressed ? kCompressedExtension : kPlainExtension;
}

/// The form of saved files: a member a line, one space a level, and " : " after a key.
void AppendIndented(std::string& text, const Json& node, std::size_t depth) {
    // Scalars and empty containers stay on one line, which also ends the recursion.
    if (!node.is_structured() || node.empty()) {
        text += JsonText(node);
        return;
    }
    text += node.is_object() ? '{' : '[';
    for (auto item = node.begin(); item != node.end(); ++item) {
        // The separator goes before each member, so none trails the last. `{"a":[1]}` becomes five
        // lines, with "a" indented by one space and 1 by two.
        text.append(item == node.begin() ? "\n" : ",\n").append(depth + 1, ' ');
        if (node.is_object()) text.append(JsonText(item.key())).append(" : ");
        AppendIndented(text, *item, depth + 1);
    }
    text.append("\n").append(depth, ' ').append(node.is_object() ? "}" : "]");
}

}  // namespace

Json JSONSerializer::Serialize(const Ref<SceneObject>& objToSerialize) {
    const auto component = objToSerialize ? objToSerialize->GetComponent<IJSONSerialization>() : nullptr;
    // Null means "takes no part", which differs from the empty object of a component that wrote
    // nothing.
    if (!component) return nullptr;

    Json node = Json::object();
    component->SetJSONData(node);
    if (objToSerialize->ChildCount() == 0) return node;

    // Set after the component has written, so a member of its own named "children" would be
    // replaced.
    Json& children = node[ARRAY_OF_CHILDREN] = Json::array();
    for (const auto& child : objToSerialize->Children()) {
        // A child without the component is left out together with everything below it, not stored
        // as null; `Deserialize` counts in the same way.
        if (Json saved = Serialize(child); !saved.is_null()) children.push_back(std::move(saved));
    }
    return node;
}

void JSONSerializer::Deserialize(const Ref<SceneObject>& objToDeserialize, const Json& node) {
    const auto component = objToDeserialize ? objToDeserialize->GetComponent<IJSONSerialization>() : nullptr;
    // A node that is not an object leaves this object and its children as they are.
    if (!component || !node.is_object()) return;

    // The parent reads first, and its children are listed afterwards, so children that it adds
    // while reading are restored too.
    component->GetJSONData(node);
    const Json& children = Member(node, ARRAY_OF_CHILDREN);
    std::size_t index = 0;
    for (const auto& child : objToDeserialize->Children()) {
        // The index moves only for children that take part. With A, B and C, of which B has no
        // component, the array holds A and C, and C reads element 1.
        if (child->GetComponent<IJSONSerialization>()) Deserialize(child, Element(children, index++));
    }
}

bool JSONSerializer::WriteJSON(const Ref<SceneObject>& obj, std::string_view fileName, bool compress) {
    return WriteJSON(Serialize(obj), fileName, compress);
}

bool JSONSerializer::WriteJSON(const Ref<SceneObject>& obj, const Path& filePath, std::string_view fileName,
                               bool compress) {
    return WriteJSON(Serialize(obj), filePath, fileName, compress);
}

bool JSONSerializer::WriteJSON(const Json& node, std::string_view fileName, bool compress) {
    return WriteJSON(node, Serializer::File().SaveFolder(), fileName, compress);
}

bool JSONSerializer::WriteJSON(const Json& node, const Path& filePath, std::string_view fileName,
                               bool compress) {
    // Stops an object that takes no part from overwriting a file with "null".
    if (node.is_null()) return false;
    std::string text;
    AppendIndented(text, node, 0);

    const std::string_view extension = ExtensionFor(compress);
    // "save" becomes "save.json", or "save.bytes" when compressed; "save.json" compressed becomes
    // "save.json.bytes". Reading relies on that name to know that the file is packed.
    const Path path = filePath / Concat(fileName, Contains(fileName, extension) ? "" : extension);
    return compress ? Serializer::File().WriteCompress(path, text) : Serializer::File().Write(path, text);
}

std::optional<std::string> JSONSerializer::ReadJSON(std::string_view fileName, bool forceLoadFromFile) {
    return ReadJSON(Serializer::File().SaveFolder(), fileName, forceLoadFromFile);
}

std::optional<std::string> JSONSerializer::ReadJSON(const Path& filePath, std::string_view fileName,
                                                    bool forceLoadFromFile) {
    // The flag sets which place is tried first; the other is the fallback. The name is used as
    // given, so a file written as "save" must be asked for as "save.json".
    auto text = forceLoadFromFile ? ReadFile(filePath / fileName) : ReadResource(fileName);
    if (!text) text = forceLoadFromFile ? ReadResource(fileName) : ReadFile(filePath / fileName);
    return text;
}

std::optional<std::string> JSONSerializer::ReadResource(std::string_view fileName) {
    const bool isCompressed = IsCompressed(fileName);
    // Resources are looked up without the extension: "level.json" asks for "level". Whether it is
    // packed must be decided before the extension goes.
    const auto resource = LoadTextResource(ReplaceAll(fileName, ExtensionFor(isCompressed), ""));
    return resource ? std::optional{TextOf(*resource, isCompressed)} : std::nullopt;
}

std::optional<std::string> JSONSerializer::ReadFile(const Path& path) {
    // A missing file gives no value, so the search can go on to the resource. One that exists but
    // cannot be read gives empty text, which ends the search and is refused by `Restore`.
    if (!Serializer::File().Exists(path)) return std::nullopt;
    std::string text;
    if (!Serializer::File().Read(path, text))
        _lastError = Concat(path.filename().string(), " is empty or damaged");
    return text;
}

std::string JSONSerializer::TextOf(std::span<const std::uint8_t> resource, bool isCompressed) {
    if (!isCompressed) return ToText(resource);
    const auto entry = Unpack(resource);
    // Reported as empty text plus a reason, where `LoadCompress` throws.
    if (!entry) _lastError = "The compressed resource is damaged";
    return entry ? ToText(*entry) : "";
}

bool JSONSerializer::LoadJSON(const Ref<SceneObject>& obj, std::string_view fileName,
                              bool forceLoadFromFile) {
    return Restore(obj, ReadJSON(fileName, forceLoadFromFile).value_or(""));
}

bool JSONSerializer::LoadJSON(const Ref<SceneObject>& obj, const Path& filePath, std::string_view fileName,
                              bool forceLoadFromFile) {
    return Restore(obj, ReadJSON(filePath, fileName, forceLoadFromFile).value_or(""));
}

bool JSONSerializer::LoadJSON(const Ref<SceneObject>& obj, std::span<const std::uint8_t> fileAsset,
                              bool compress) {
    return Restore(obj, TextOf(fileAsset, compress));
}

bool JSONSerializer::Restore(const Ref<SceneObject>& obj, std::string_view text) {
    // Leaves `_lastError` alone, so a reason noted while reading is still there for the caller.
    if (text.empty() || !obj || !obj->GetComponent<IJSONSerialization>()) return false;
    // The message for text that parses but has another type at its root, such as `[1]`.
    std::string problem = "The document is not a JSON object";
    const auto document = ParseJson(text, &problem);
    if (!document || !document->is_object()) {
        _lastError = problem;
        return false;
    }
    Deserialize(obj, *document);
    return true;
}

bool JSONSerializer::IsCompressed(std::string_view fileName) {
    return Contains(fileName, kCompressedExtension);
}

std::string JSONSerializer::LoadCompress(std::span<const std::uint8_t> textAsset) {
    const auto entry = Unpack(textAsset);
    if (!entry) throw Error{"The compressed container is damaged"};
    return ToText(*entry);
}

std::string JSONSerializer::LoadCompress(const Path& path) {
    // An unreadable file goes on as empty bytes, and the overload above judges them.
    return LoadCompress(Files::Read(path).value_or(Bytes{}));
}

}  // namespace ringlets
