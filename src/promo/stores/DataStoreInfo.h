#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringlets {

struct Sprite;
struct XmlNode;

/// What a banner and an icon of the classic store have in common.
struct StoreItem {
    /// The link for this platform.
    const std::string& getLink() const;
    /// Whether it leads somewhere else than to this very app.
    bool IsOfAnotherApp() const;
    std::string ToString() const;

    int id = 0;
    std::string name;
    std::string img;
    std::string linkiOS, linkAndroid, linkAmazon;
    bool isWebLink = false;
    std::shared_ptr<Sprite> sprite;

protected:
    int ReadCommon(const XmlNode& node);
};

/// A wide picture of the carousel.
struct bannerInfo : StoreItem {
    /// 0, or -1 for an item that is to be dropped.
    int deserialize(const XmlNode& node);
    /// Does nothing: the local copy is the document as it came.
    void writeNode(XmlNode& node) const {}

    std::string description;
};

/// An icon of the grid.
struct IconInfo : StoreItem {
    /// 0, or -1 for an item that is to be dropped.
    int deserialize(const XmlNode& node);

    std::string iconTitle;
};

/// A titled group of icons.
struct sectionInfo {
    /// 0, or -1 when it lists no icon at all.
    int deserialize(const XmlNode& node, std::optional<IconInfo>& currentAppInfo);
    std::string ToString() const;

    int id = 0;
    std::string title;
    std::vector<IconInfo> icons;  // each at the index of its id
};

/// The classic store's XML document, less the items of this app.
struct DataStoreInfo {
    bool Parse(std::string_view text);
    /// 0, or -1 for a document that is to be rejected.
    int deserialize(const XmlNode& node);
    bool IsEmpty() const { return banners.empty() || sections.empty(); }
    void Clear() { *this = {}; }
    std::string ToString() const;

    std::vector<IconInfo> GetAllIcons() const;
    /// The banners' addresses, then the icons'.
    std::vector<std::string> GetAllImages() const;
    void LoadAllSprite();
    void UnLoadAllSprite();

    std::optional<IconInfo> currentAppInfo;
    std::vector<bannerInfo> banners;  // each at the index of its id
    std::vector<sectionInfo> sections;
    std::string check;  // changes whenever the images do
    bool usePlaceHolder = false;
};

}  // namespace ringlets
