/*
 * Builds the library page row by row. SetDataStore must come first, since it fixes the banner
 * sizes, the store and the position of the first row. Each AddSection then picks a row prefab and
 * a tile template, configures the row, places it and lengthens the page by the same amount as it
 * moves the position for the next one.
 */
#include "promo/library/LibraryScrollManager.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/scroll/InfiniteScroll.h"
#include "framework/scroll/ScrollContent.h"
#include "framework/widgets/ARAssetSelector.h"
#include "promo/stores/BannerManagerPlus.h"

namespace ringlets {

namespace {

constexpr Vec2 kPhoneBannerScroll{0, 500};
constexpr Vec2 kPhoneBannerScrollLandscape{0, 310};
constexpr float kFormatScale = 1.3f;
constexpr float kRankingScale = 1.2f;
constexpr float kRankingMargin = 40;
constexpr float kRowSpacing = 20;
constexpr float kEmptySpacing = 300;

// Changes the instantiated row only. With spacing 20 and margin 10 it leaves 40 and 50.
void MakeRoomForRanks(ScrollContent& content) {
    content.SetItemSpacing(content.ItemSpacing() * 2);
    content.SetHorizontalMargin(content.HorizontalMargin() + kRankingMargin);
}

// A title of nothing but blanks skips the lookup and gives an empty heading. Trimming serves the
// test alone; the lookup gets the title as it stands.
std::string TitleOf(const SectionInfo& section) {
    return Trim(section.title).empty()
               ? ""
               : BannerManagerPlus::Instance()->GetLocalizedStringFromAppDetails(section.title);
}

}  // namespace

void LibraryScrollManager::Describe(Fields& fields) {
    fields("genericScrollPrefab", genericScrollPrefab);
    fields("infiniteScrollPrefab", infiniteScrollPrefab);
    fields("bannerLandscapeElement", bannerLandscapeElement);
    fields("bannerPortraitElement", bannerPortraitElement);
    fields("iconElement", iconElement);
    fields("scrollPageContent", scrollPageContent);
    fields("sizeBannerScroll", sizeBannerScroll);
    fields("sizePortraitScroll", sizePortraitScroll);
    fields("sizeRoundIconScroll", sizeRoundIconScroll);
    fields("sizeBannerScrollLandscape", sizeBannerScrollLandscape);
    fields("sizePortraitScrollLandscape", sizePortraitScrollLandscape);
    fields("sizeRoundIconScrollLandscape", sizeRoundIconScrollLandscape);
}

void LibraryScrollManager::SetDataStore(std::shared_ptr<DataStoreInfoPlus> dataStoreInfo) {
    datastore = std::move(dataStoreInfo);
    if (ARAssetSelector::currentDeviceAR() == ARAssetSelector::DeviceAR::IPhone) {
        sizeBannerScroll = kPhoneBannerScroll;
        sizeBannerScrollLandscape = kPhoneBannerScrollLandscape;
    }
    // Rows start below whatever height the page already has. From a height of 100, a row of 600
    // goes to -100, the page grows to 720, and the next row goes to -720.
    lastSetScrollY = -scrollPageContent->SizeDelta().y;
}

void LibraryScrollManager::AddSection(const SectionInfo& section,
                                      std::vector<LibraryScrollElementInfo> elements) {
    const Ref<LibraryScrollLoader> row = Instantiate(
        section.enableLoop ? infiniteScrollPrefab : genericScrollPrefab, &scrollPageContent->Owner());
    row->SetSectionIcon(section.sectionIcon);
    row->SetSectionName(TitleOf(section));
    row->SetIsRankingScroll(section.isRanking);
    row->elementPrefab = TileTemplate(section.assetTypeValue);
    if (section.enableLoop && section.enableAutoMove)
        row->Owner().GetComponentInChildren<InfiniteScroll>()->SetAutoSlideShow(true);
    if (section.isRanking) MakeRoomForRanks(*row->Owner().GetComponentInChildren<ScrollContent>());
    // Hands over the store for which the row's InstantiateElements waits, so the template, the
    // ranking flag and the spacing are set before it.
    row->SetElements(std::move(elements), datastore);

    const Vec2 size = RowSize(section);
    RectTransform& rectangle = RectTransform::Of(row->Owner());
    rectangle.SetSizeDelta(size);
    rectangle.SetAnchoredPosition({0, lastSetScrollY});
    GrowPage(size.y + kRowSpacing);
    lastSetScrollY -= size.y + kRowSpacing;
}

// Lengthens the page without moving lastSetScrollY, so it belongs after the last AddSection; a row
// added later would start above this gap.
void LibraryScrollManager::AddEmptySpacing() {
    GrowPage(kEmptySpacing);
}

Ref<LibraryIconElement> LibraryScrollManager::TileTemplate(GraphicAssetType type) const {
    if (type == GraphicAssetType::bannerPortrait) return bannerPortraitElement;
    return type == GraphicAssetType::roundIcon ? iconElement : bannerLandscapeElement;
}

// The aspect is read as each row is added, and rows already placed keep their size. A square
// screen counts as lying on its side. Types other than portrait and round fall back to the banner
// size, just as TileTemplate falls back to the landscape banner.
Vec2 LibraryScrollManager::UsualRowSize(GraphicAssetType type) const {
    const bool isUpright = TheScreen().Aspect() < 1;
    if (type == GraphicAssetType::bannerPortrait)
        return isUpright ? sizePortraitScroll : sizePortraitScrollLandscape;
    if (type == GraphicAssetType::roundIcon)
        return isUpright ? sizeRoundIconScroll : sizeRoundIconScrollLandscape;
    return isUpright ? sizeBannerScroll : sizeBannerScrollLandscape;
}

// The format scales both components, the ranking only the height. A "big" ranking row of 800
// becomes 800 * 1.3 * 1.2 = 1248; a "small" one of 600 that is not ranked becomes about 462. Other
// formats leave the usual size.
Vec2 LibraryScrollManager::RowSize(const SectionInfo& section) const {
    Vec2 size = UsualRowSize(section.assetTypeValue);
    if (section.format == "small") size /= kFormatScale;
    if (section.format == "big") size *= kFormatScale;
    if (section.isRanking) size.y *= kRankingScale;
    return size;
}

void LibraryScrollManager::GrowPage(float height) {
    scrollPageContent->SetSizeDelta(scrollPageContent->SizeDelta() + Vec2{0, height});
}

}  // namespace ringlets
