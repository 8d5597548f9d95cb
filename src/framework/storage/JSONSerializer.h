#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "framework/storage/IJSONSerialization.h"

namespace ringlets {

/// Saves and restores a tree of objects as one JSON document. Only objects with an
/// `IJSONSerialization` component take part, and children are matched by position, not by name.
class JSONSerializer {
public:
    static JSONSerializer& Instance() { return AppState<JSONSerializer>(); }

    /// Null when the object takes no part.
    static Json Serialize(const Ref<SceneObject>& objToSerialize);
    static void Deserialize(const Ref<SceneObject>& objToDeserialize, const Json& node);

    // Each answers whether the file was written. It goes to the save folder unless `filePath` is
    // given, and gains the extension ".bytes" or ".json" unless its name contains it.
    bool WriteJSON(const Ref<SceneObject>& obj, std::string_view fileName, bool compress);
    bool WriteJSON(const Ref<SceneObject>& obj, const Path& filePath, std::string_view fileName,
                   bool compress);
    bool WriteJSON(const Json& node, std::string_view fileName, bool compress);
    bool WriteJSON(const Json& node, const Path& filePath, std::string_view fileName, bool compress);

    // A text resource of that name shadows a saved file, unless `forceLoadFromFile` is set.
    std::optional<std::string> ReadJSON(std::string_view fileName, bool forceLoadFromFile = false);
    std::optional<std::string> ReadJSON(const Path& filePath, std::string_view fileName,
                                        bool forceLoadFromFile);
    void ReadJSON(std::string_view, const char*) = delete;

    // Each answers false, with the tree untouched, when there is no sound document.
    bool LoadJSON(const Ref<SceneObject>& obj, std::string_view fileName, bool forceLoadFromFile = false);
    bool LoadJSON(const Ref<SceneObject>& obj, const Path& filePath, std::string_view fileName,
                  bool forceLoadFromFile);
    bool LoadJSON(const Ref<SceneObject>& obj, std::span<const std::uint8_t> fileAsset, bool compress);
    void LoadJSON(const Ref<SceneObject>&, std::string_view, const char*) = delete;

    static bool IsCompressed(std::string_view fileName);
    /// The text in a compressed container; both throw when it is damaged.
    static std::string LoadCompress(std::span<const std::uint8_t> textAsset);
    static std::string LoadCompress(const Path& path);
    static bool IsDiskFull(std::error_code ex) { return ex == std::errc::no_space_on_device; }

    /// Why the last failed read failed.
    const std::string& LastError() const { return _lastError; }

private:
    std::optional<std::string> ReadResource(std::string_view fileName);
    std::optional<std::string> ReadFile(const Path& path);
    std::string TextOf(std::span<const std::uint8_t> resource, bool isCompressed);
    bool Restore(const Ref<SceneObject>& obj, std::string_view text);

    std::string _lastError;
};

}  // namespace ringlets
