#include "promo/library/LibraryScrollManager.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/scroll/InfiniteScroll.h"
#include "framework/scroll/ScrollContent.h"
#include "framework/widgets/ARAssetSelector.h"
#include "promo/stores/BannerManagerPlus.h"

namespace ringlets {

namespace {

/// A row's height, in the page's units, on an upright screen and on one that lies on its side.
struct RowHeight {
    float portrait, landscape;
};

constexpr RowHeight sizeBannerScroll{600, 350};
constexpr RowHeight sizeBannerScrollOnPhone{500, 310};
constexpr RowHeight sizePortraitScroll{800, 400};
constexpr RowHeight sizeRoundIconScroll{500, 240};

constexpr float kFormatScale = 1.3f;
constexpr float kRankingScale = 1.2f;
constexpr float kRankingMargin = 40;
constexpr float kRowSpacing = 20;
constexpr float kEmptySpacing = 300;

RowHeight HeightsOf(GraphicAssetType type) {
    if (type == GraphicAssetType::bannerPortrait) return sizePortraitScroll;
    if (type == GraphicAssetType::roundIcon) return sizeRoundIconScroll;
    const bool isPhone = ARAssetSelector::currentDeviceAR() == ARAssetSelector::DeviceAR::IPhone;
    return isPhone ? sizeBannerScrollOnPhone : sizeBannerScroll;
}

float HeightOf(const SectionInfo& section) {
    const RowHeight heights = HeightsOf(section.assetTypeValue);
    float height = TheScreen().Aspect() < 1 ? heights.portrait : heights.landscape;
    if (section.format == "small") height /= kFormatScale;
    if (section.format == "big") height *= kFormatScale;
    return section.isRanking ? height * kRankingScale : height;
}

void MakeRoomForRanks(ScrollContent& content) {
    content.SetItemSpacing(content.ItemSpacing() * 2);
    content.SetHorizontalMargin(content.HorizontalMargin() + kRankingMargin);
}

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
}

void LibraryScrollManager::SetDataStore(std::shared_ptr<DataStoreInfoPlus> dataStoreInfo) {
    datastore = std::move(dataStoreInfo);
    lastSetScrollY = -scrollPageContent->SizeDelta().y;
}

void LibraryScrollManager::AddSection(const SectionInfo& section,
                                      std::vector<LibraryScrollElementInfo> elements) {
    const Ref<LibraryScrollLoader> row = Instantiate(
        section.enableLoop ? infiniteScrollPrefab : genericScrollPrefab, &scrollPageContent->Owner());
    row->SetSectionIcon(section.sectionIcon);
    row->SetSectionName(TitleOf(section));
    row->isRankingScroll = section.isRanking;
    row->elementPrefab = TileTemplate(section.assetTypeValue);
    if (section.enableLoop && section.enableAutoMove)
        row->Owner().GetComponentInChildren<InfiniteScroll>()->SetAutoSlideShow(true);
    if (section.isRanking) MakeRoomForRanks(*row->Owner().GetComponentInChildren<ScrollContent>());
    row->SetElements(std::move(elements), datastore);

    const float height = HeightOf(section);
    RectTransform& rectangle = RectTransform::Of(row->Owner());
    rectangle.SetSizeDelta({0, height});
    rectangle.SetAnchoredPosition({0, lastSetScrollY});
    GrowPage(height + kRowSpacing);
    lastSetScrollY -= height + kRowSpacing;
}

void LibraryScrollManager::AddEmptySpacing() {
    GrowPage(kEmptySpacing);
}

Ref<LibraryIconElement> LibraryScrollManager::TileTemplate(GraphicAssetType type) const {
    if (type == GraphicAssetType::bannerPortrait) return bannerPortraitElement;
    return type == GraphicAssetType::roundIcon ? iconElement : bannerLandscapeElement;
}

void LibraryScrollManager::GrowPage(float height) {
    scrollPageContent->SetSizeDelta(scrollPageContent->SizeDelta() + Vec2{0, height});
}

}  // namespace ringlets
