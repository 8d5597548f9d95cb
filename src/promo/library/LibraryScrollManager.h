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
    void GrowPage(float height);

    Ref<LibraryScrollLoader> genericScrollPrefab, infiniteScrollPrefab;
    Ref<LibraryIconElement> bannerLandscapeElement, bannerPortraitElement, iconElement;
    Ref<RectTransform> scrollPageContent;

    float lastSetScrollY = 0;  // where the next row goes
    std::shared_ptr<DataStoreInfoPlus> datastore;
};

}  // namespace ringlets
