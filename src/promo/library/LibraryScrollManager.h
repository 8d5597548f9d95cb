#pragma once

#include "promo/library/LibraryScrollLoader.h"

namespace ringlets {

class RectTransform;

/// Stacks the library's rows on its page, from the top.
class LibraryScrollManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDataStore(std::shared_ptr<DataStoreInfoPlus> dataStoreInfo);
    void AddSection(const SectionInfo& section, std::vector<LibraryScrollElementInfo> elements);
    /// Lets the last row be scrolled clear of the bar.
    void AddEmptySpacing();

private:
    Ref<LibraryIconElement> TileTemplate(GraphicAssetType type) const;
    Vec2 UsualRowSize(GraphicAssetType type) const;
    Vec2 RowSize(const SectionInfo& section) const;
    void GrowPage(float height);

    Ref<LibraryScrollLoader> genericScrollPrefab, infiniteScrollPrefab;
    Ref<LibraryIconElement> bannerLandscapeElement, bannerPortraitElement, iconElement;
    Ref<RectTransform> scrollPageContent;
    // The rows' size deltas, on an upright screen and on one that lies on its side.
    Vec2 sizeBannerScroll{0, 600}, sizeBannerScrollLandscape{0, 350};
    Vec2 sizePortraitScroll{0, 800}, sizePortraitScrollLandscape{0, 400};
    Vec2 sizeRoundIconScroll{0, 500}, sizeRoundIconScrollLandscape{0, 240};

    float lastSetScrollY = 0;  // where the next row goes
    std::shared_ptr<DataStoreInfoPlus> datastore;
};

}  // namespace ringlets
