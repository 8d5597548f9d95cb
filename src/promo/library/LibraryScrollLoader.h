#pragma once

#include "framework/scroll/CustomLoader.h"
#include "promo/library/LibraryIconElement.h"

namespace ringlets {

struct SpriteAtlas;

/// One row of the library: its heading, and the tiles with which it fills its scroll.
class LibraryScrollLoader final : public CustomLoader {
public:
    void Describe(Fields& fields) override;
    Routine InstantiateElements(Ref<ScrollContent> scrollContent) override;

    /// Every element must name an app of the catalogue.
    void SetElements(std::vector<LibraryScrollElementInfo> elementsList,
                     std::shared_ptr<DataStoreInfoPlus> dataStoreInfo);
    bool IsRankingScroll() const { return isRankingScroll; }
    void SetIsRankingScroll(bool value) { isRankingScroll = value; }
    const std::string& SectionName() const;
    void SetSectionName(std::string name);
    void SetSectionIcon(std::string_view name);

    Ref<LibraryIconElement> elementPrefab;

private:
    /// How often an endless row must repeat its elements to show no gap; 1 for any other row.
    int RoundsToFill(const ScrollContent& content) const;
    void Rank(LibraryIconElement& tile, int rank) const;

    Ref<Text> sectionName;
    Ref<UiImage> sectionIcon;  // may be absent
    bool showSectionName = true;
    bool showIconNames = false;
    std::shared_ptr<SpriteAtlas> numbersAtlas, categoryIconsAtlas;

    bool isRankingScroll = false;
    std::vector<LibraryScrollElementInfo> elements;
    std::shared_ptr<DataStoreInfoPlus> datastore;  // set together with the elements
};

}  // namespace ringlets
