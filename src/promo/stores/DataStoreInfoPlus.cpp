/*
 * Reads the JSON catalogue into a map of apps and a list of sections, and finds the picture that a
 * section's entry shows. DocumentInfo::Read checks the shape, and Parse fills the store from the
 * result. An entry holds an app's name and an index; GetIconFullPath resolves them through FindApp
 * and AssetPath, with the section's asset type. Sprites are keyed by the addresses of entries in
 * `sections`, so that list must not change while sprites are held. A failed Parse can leave apps
 * in the map, which the caller has to clear.
 */
#include "promo/stores/DataStoreInfoPlus.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "promo/stores/ImageCache.h"

namespace ringlets {

namespace {

std::string TextOf(const Json& object, std::string_view key) {
    return AsString(Member(object, key));
}

/// Null, which has no elements, for a member that is no array.
const Json& ListOf(const Json& object, std::string_view key) {
    // Static, because a reference to it is returned.
    static const Json kNone;
    const Json& member = Member(object, key);
    return member.is_array() ? member : kNone;
}

std::optional<GameIconsInfo> ReadApp(const Json& json) {
    GameIconsInfo app{.appName = TextOf(json, "appName"),
                      .appTitle = TextOf(json, "appTitle"),
                      .linkiOS = TextOf(json, "linkiOS"),
                      .linkAndroid = TextOf(json, "linkAndroid"),
                      .linkAmazon = TextOf(json, "linkAmazon")};
    for (const Json& tag : ListOf(json, "tags")) app.tags.push_back(AsString(tag));
    for (const Json& asset : ListOf(json, "assets")) {
        const auto type = EnumFromName<GraphicAssetType>(TextOf(asset, "assetType"));
        // An unknown type refuses the app and, through ReadAll, the whole document.
        if (!type) return std::nullopt;
        app.assets.push_back({*type, TextOf(asset, "assetPath")});
        // Paths are grouped by type in document order, so an index counts within its type: for a
        // roundIcon a, a bannerLandscape b and a roundIcon c, index 1 of roundIcon is c.
        app.allAssetsPath[*type].push_back(app.assets.back().assetPath);
    }
    return app;
}

// Neither the app's name nor the index is checked here; an entry that leads nowhere gets an empty
// path from GetIconFullPath.
AssetRefInSection ReadEntry(const Json& json) {
    return {.appName = TextOf(json, "appName"),
            .index = AsInt(Member(json, "index")),
            .isNewContent = AsBool(Member(json, "isNewContent")),
            .isTopContent = AsBool(Member(json, "isTopContent"))};
}

std::optional<SectionInfo> ReadSection(const Json& json) {
    const auto type = EnumFromName<GraphicAssetType>(TextOf(json, "type"));
    if (!type) return std::nullopt;
    SectionInfo section{.title = TextOf(json, "title"),
                        .assetTypeValue = *type,
                        .sectionIcon = TextOf(json, "sectionIcon"),
                        .isRanking = AsBool(Member(json, "isRanking")),
                        .showAppNames = AsBool(Member(json, "showAppNames")),
                        .enableLoop = AsBool(Member(json, "enableLoop")),
                        .enableAutoMove = AsBool(Member(json, "enableAutoMove")),
                        .format = TextOf(json, "format")};
    for (const Json& entry : ListOf(json, "assets")) section.assets.push_back(ReadEntry(entry));
    return section;
}

/// None when the member is no array, or `read` refuses one of its elements.
template <class Record>
std::optional<std::vector<Record>> ReadAll(const Json& member, std::optional<Record> (*read)(const Json&)) {
    // A missing list is refused here, while an empty array passes as an empty vector; Parse later
    // refuses an empty list of apps but accepts empty sections.
    if (!member.is_array()) return std::nullopt;
    std::vector<Record> records;
    for (const Json& json : member) {
        std::optional<Record> record = read(json);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

std::string GameIconsInfo::AssetPath(GraphicAssetType type, int index) const {
    const auto paths = allAssetsPath.find(type);
    // The index comes straight from the document, so both ends are tested: with two paths, 0 and 1
    // give a path, while -1 and 2 give an empty string.
    const bool isListed = paths != allAssetsPath.end() && index >= 0 && index < std::ssize(paths->second);
    return isListed ? paths->second[index] : "";
}

std::string AssetRefInSection::ToString() const {
    return Concat(appName, " ", index, "\n  new: ", isNewContent, "\n  top: ", isTopContent, "\n");
}

std::string SectionInfo::ToString() const {
    std::string text = Concat("Section ", title, " (", EnumName(assetTypeValue), ")\n");
    for (const AssetRefInSection& entry : assets) text += entry.ToString();
    return text;
}

std::optional<DocumentInfo> DocumentInfo::Read(std::string_view text) {
    // Text that is no JSON becomes a null value and is then refused for lacking its lists.
    const Json document = ParseJson(text).value_or(Json());
    auto list = ReadAll(Member(document, "list"), ReadApp);
    auto sections = ReadAll(Member(document, "sections"), ReadSection);
    if (!list || !sections) return std::nullopt;
    return DocumentInfo{std::move(*list), std::move(*sections), TextOf(document, "checkDate")};
}

bool DataStoreInfoPlus::Parse(std::string_view text) {
    std::optional<DocumentInfo> document = DocumentInfo::Read(text);
    if (!document || document->list.empty()) return false;
    for (const GameIconsInfo& app : document->list) {
        // emplace keeps the first app of a name and reports the second, which rejects the
        // document.
        if (!allAppsInfo.emplace(app.appName, app).second) return false;
    }
    sections = std::move(document->sections);
    check = std::move(document->checkDate);
    return true;
}

std::string DataStoreInfoPlus::ToString() const {
    std::string text = Concat("Catalogue ", check, "\n");
    for (const SectionInfo& section : sections) text += section.ToString();
    return text;
}

const GameIconsInfo* DataStoreInfoPlus::FindApp(std::string_view appName) const {
    // The map's std::less<> allows a lookup by string_view without building a string.
    const auto found = allAppsInfo.find(appName);
    return found == allAppsInfo.end() ? nullptr : &found->second;
}

std::string DataStoreInfoPlus::GetIconFullPath(const AssetRefInSection& icon, GraphicAssetType type) const {
    const GameIconsInfo* app = FindApp(icon.appName);
    return app ? app->AssetPath(type, icon.index) : "";
}

std::vector<std::string> DataStoreInfoPlus::GetAllIconsPath() const {
    std::vector<std::string> paths;
    for (const SectionInfo& section : sections) {
        for (const AssetRefInSection& entry : section.assets)
            paths.push_back(GetIconFullPath(entry, section.assetTypeValue));
    }
    // Entries without a picture gave empty paths, which go here; a picture shown twice stays
    // listed twice.
    std::erase(paths, "");
    return paths;
}

std::shared_ptr<Sprite> DataStoreInfoPlus::SpriteAt(std::string_view path) const {
    return usePlaceHolder ? ImageCache::Placeholder(path) : ImageCache::Read(path);
}

void DataStoreInfoPlus::LoadAllSprite() {
    std::map<std::string, std::shared_ptr<Sprite>> byPath;
    const auto load = [&](const std::string& path) {
        // try_emplace adds a null sprite for a new path and finds the existing one otherwise, so
        // the cache is read once per path in a call, however many entries show it.
        const auto [known, isNew] = byPath.try_emplace(path);
        if (isNew) known->second = ImageCache::Read(path);
        // Here the built-in drawing is a fallback after the cache, whereas SpriteAt goes straight
        // to it for the placeholder catalogue.
        if (!known->second && usePlaceHolder) known->second = ImageCache::Placeholder(path);
        return known->second;
    };
    for (const SectionInfo& section : sections) {
        for (const AssetRefInSection& entry : section.assets) {
            if (!sprites.contains(&entry))
                sprites[&entry] = load(GetIconFullPath(entry, section.assetTypeValue));
        }
    }
}

void DataStoreInfoPlus::UnLoadAllSprite() {
    for (auto& [entry, sprite] : sprites) sprite.reset();
}

}  // namespace ringlets
