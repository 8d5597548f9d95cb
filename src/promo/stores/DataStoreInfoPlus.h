#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringlets {

struct Sprite;

enum class GraphicAssetType { bannerLandscape, bannerPortrait, roundIcon };

/// One picture of an app.
struct AssetDefinition {
    GraphicAssetType assetTypeValue{};
    std::string assetPath;
};

/// One app of the catalogue.
struct GameIconsInfo {
    /// The address of its n-th picture of a type; empty when it has none.
    std::string AssetPath(GraphicAssetType type, int index) const;

    std::string appName;  // its key
    std::string appTitle;
    std::vector<std::string> tags;
    std::vector<AssetDefinition> assets;
    std::string linkiOS, linkAndroid, linkAmazon;
    std::map<GraphicAssetType, std::vector<std::string>> allAssetsPath;  // the addresses of `assets`, by type
};

/// One entry of a section: an app, and which of its sets of pictures to show.
struct AssetRefInSection {
    std::string ToString() const;

    std::string appName;
    int index = 0;
    bool isNewContent = false;
    bool isTopContent = false;
};

/// One row of the library.
struct SectionInfo {
    std::string ToString() const;

    std::string title;
    GraphicAssetType assetTypeValue{};
    std::string sectionIcon;
    bool isRanking = false;
    bool showAppNames = false;
    bool enableLoop = false;
    bool enableAutoMove = false;
    std::string format;  // "small", "big", or anything else for the usual size
    std::vector<AssetRefInSection> assets;
};

/// The catalogue as the web service sends it.
struct DocumentInfo {
    /// None for a text of another shape, or with an unknown type of picture.
    static std::optional<DocumentInfo> Read(std::string_view text);

    std::vector<GameIconsInfo> list;
    std::vector<SectionInfo> sections;
    std::string checkDate;
};

/// The JSON catalogue of the maker's apps. Its sections may name apps and pictures that it lacks.
struct DataStoreInfoPlus {
    bool Parse(std::string_view text);
    bool IsEmpty() const { return sections.empty(); }
    void Clear() { *this = {}; }
    std::string ToString() const;

    /// Null for an unknown app.
    const GameIconsInfo* FindApp(std::string_view appName) const;
    /// Empty when there is no such picture.
    std::string GetIconFullPath(const AssetRefInSection& icon, GraphicAssetType type) const;
    /// The pictures that the sections show.
    std::vector<std::string> GetAllIconsPath() const;
    /// From the built-in drawings for the placeholder catalogue, else from the cache; null when missing.
    std::shared_ptr<Sprite> SpriteAt(std::string_view path) const;
    /// Entries that show the same picture share one sprite.
    void LoadAllSprite();
    void UnLoadAllSprite();

    std::map<std::string, GameIconsInfo, std::less<>> allAppsInfo;
    std::vector<SectionInfo> sections;
    std::map<const AssetRefInSection*, std::shared_ptr<Sprite>> sprites;
    std::string check;  // changes whenever the images do
    bool usePlaceHolder = false;
};

}  // namespace ringlets
