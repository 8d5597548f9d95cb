/*
 * Turns the classic store's XML into banners and sections of icons, less the items that lead to
 * this app, and later attaches sprites to them. Parse checks the root and hands it to the
 * document's deserialize, which passes nodes down to banners, sections and icons; banners and
 * icons share ReadCommon. Results are 0 or -1: a bad banner or icon is skipped, while a bad
 * section rejects the document. Parsing appends and may stop half-way, so the store has to be
 * cleared before a parse and after a failed one.
 */
#include "promo/stores/DataStoreInfo.h"

#include "engine/core/ParseNumber.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Xml.h"
#include "framework/lifecycle/ConfigFramework.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "promo/stores/ImageCache.h"

namespace ringlets {

namespace {

std::string TextOf(const XmlNode& node, std::string_view name) {
    const XmlNode* child = node.Child(name);
    return child ? child->InnerText() : "";
}

std::optional<int> IntegerOf(const XmlNode& node, std::string_view name) {
    return TryParseNumber<int>(Trim(TextOf(node, name)));
}

// The pointers lead into the tree of `node`, so they hold only as long as that tree does.
std::vector<const XmlNode*> ItemsOf(const XmlNode& node, std::string_view listName,
                                    std::string_view itemName) {
    const XmlNode* list = node.Child(listName);
    return list ? list->Children(itemName) : std::vector<const XmlNode*>{};
}

template <class Item>
void AddNumbered(std::vector<Item>& items, Item item) {
    // The document's own id is overwritten with the index: if items with ids 4, 7 and 9 are read
    // and 7 is dropped, the others end up as 0 and 1.
    item.id = static_cast<int>(items.size());
    items.push_back(std::move(item));
}

void ForEachItem(auto& store, const auto& visit) {
    for (auto& banner : store.banners) visit(banner);
    for (auto& section : store.sections) {
        for (auto& icon : section.icons) visit(icon);
    }
}

}  // namespace

const std::string& StoreItem::getLink() const {
    return TheAppInfo().platform == RuntimePlatform::Android ? linkAndroid : linkiOS;
}

bool StoreItem::IsOfAnotherApp() const {
    const std::string& ownId = FrameworkMaster::Instance()->GetConfigData()->GetPlatformAppID();
    // Without a link for this platform the answer is false, so such a banner is dropped.
    return !getLink().empty() && !Contains(getLink(), ownId);
}

std::string StoreItem::ToString() const {
    return Concat(id, " ", name, "\n  image: ", img, "\n  link: ", getLink(), "\n");
}

int StoreItem::ReadCommon(const XmlNode& node) {
    const std::optional<int> isLink = IntegerOf(node, "isLink");
    id = IntegerOf(node, "id").value_or(0);
    name = TextOf(node, "name");
    img = TextOf(node, "img");
    linkiOS = TextOf(node, "link_iOS");
    linkAndroid = TextOf(node, "link_Android");
    linkAmazon = TextOf(node, "link_Amazon");
    isWebLink = isLink.value_or(0) > 0;
    // A 0 in "isLink" is accepted and leaves isWebLink false; a missing or non-numeric one refuses
    // the item, as does an empty image address.
    return isLink && !img.empty() ? 0 : -1;
}

int bannerInfo::deserialize(const XmlNode& node) {
    description = TextOf(node, "bannerTitle");
    return ReadCommon(node);
}

int IconInfo::deserialize(const XmlNode& node) {
    iconTitle = TextOf(node, "iconTitle");
    return ReadCommon(node);
}

int sectionInfo::deserialize(const XmlNode& node, std::optional<IconInfo>& currentAppInfo) {
    currentAppInfo.reset();
    id = IntegerOf(node, "id").value_or(0);
    title = TextOf(node, "sectionTitle");
    const auto items = ItemsOf(node, "section_Icons", "iconItem");
    for (const XmlNode* item : items) {
        IconInfo icon;
        if (icon.deserialize(*item) < 0) continue;
        if (icon.IsOfAnotherApp()) {
            AddNumbered(icons, std::move(icon));
        } else {
            currentAppInfo = std::move(icon);
        }
    }
    // Counts what was listed, not what was kept: a section whose one icon is refused still returns
    // 0 and stays, with no icons.
    return items.empty() ? -1 : 0;
}

std::string sectionInfo::ToString() const {
    std::string text = Concat("Section ", id, " ", title, "\n");
    for (const IconInfo& icon : icons) text += icon.ToString();
    return text;
}

bool DataStoreInfo::Parse(std::string_view text) {
    const std::optional<XmlNode> root = ParseXml(text);
    return root && root->name == "listStoreDataRoot" && deserialize(*root) == 0;
}

int DataStoreInfo::deserialize(const XmlNode& node) {
    const auto bannerItems = ItemsOf(node, "arrayBanners", "bannerItem");
    for (const XmlNode* item : bannerItems) {
        if (bannerInfo banner; banner.deserialize(*item) == 0 && banner.IsOfAnotherApp())
            AddNumbered(banners, std::move(banner));
    }
    for (const XmlNode* item : ItemsOf(node, "arraySections", "sectionItem")) {
        if (sections.emplace_back().deserialize(*item, currentAppInfo) < 0) return -1;
    }
    check = TextOf(node, "check");
    // Banners are counted as listed, so a document whose single banner leads to this app passes
    // here, although IsEmpty then holds.
    return bannerItems.empty() || sections.empty() || check.empty() ? -1 : 0;
}

std::string DataStoreInfo::ToString() const {
    std::string text = Concat("Store ", check, "\n");
    for (const bannerInfo& banner : banners) text += banner.ToString();
    for (const sectionInfo& section : sections) text += section.ToString();
    return text;
}

std::vector<IconInfo> DataStoreInfo::GetAllIcons() const {
    std::vector<IconInfo> all;
    for (const sectionInfo& section : sections)
        all.insert(all.end(), section.icons.begin(), section.icons.end());
    return all;
}

std::vector<std::string> DataStoreInfo::GetAllImages() const {
    std::vector<std::string> urls;
    ForEachItem(*this, [&urls](const StoreItem& item) { urls.push_back(item.img); });
    return urls;
}

void DataStoreInfo::LoadAllSprite() {
    ForEachItem(*this, [this](StoreItem& item) {
        // Placeholder takes the name's case as it is, so the address is lowered for it; Read
        // lowers the name itself.
        item.sprite =
            usePlaceHolder ? ImageCache::Placeholder(AsciiLower(item.img)) : ImageCache::Read(item.img);
    });
}

void DataStoreInfo::UnLoadAllSprite() {
    ForEachItem(*this, [](StoreItem& item) { item.sprite.reset(); });
}

}  // namespace ringlets
