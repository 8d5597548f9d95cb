/*
 * Fills one row's scroll with tiles made from a shared template. The heading, the ranking flag and
 * the elements are handed over first, and the coroutine that makes the tiles waits for the store
 * that arrives with the elements. An endless row repeats its elements until they cover the view,
 * while a ranking row numbers its tiles.
 */
#include "promo/library/LibraryScrollLoader.h"

#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/scroll/ScrollContent.h"

namespace ringlets {

namespace {

constexpr int kLastRank = 10;
constexpr float kTilesOutOfSight = 2;  // one beyond each edge of an endless row

}  // namespace

void LibraryScrollLoader::Describe(Fields& fields) {
    CustomLoader::Describe(fields);
    fields("sectionName", sectionName);
    fields("sectionIcon", sectionIcon);
    fields("showSectionName", showSectionName);
    fields("showIconNames", showIconNames);
    fields("numbersAtlas", numbersAtlas);
    fields("categoryIconsAtlas", categoryIconsAtlas);
}

// May be started before SetElements: it looks again each frame until the store is there, and only
// then reads the elements.
Routine LibraryScrollLoader::InstantiateElements(Ref<ScrollContent> scrollContent) {
    while (!datastore) co_await NextFrame{};
    for (int round = RoundsToFill(*scrollContent); round > 0; --round) {
        // Restarts with each round, so the repeats of an element carry the same rank.
        int count = 0;
        for (const LibraryScrollElementInfo& element : elements) {
            const Ref<LibraryIconElement> tile = Instantiate(elementPrefab, &scrollContent->Owner());
            tile->SetInfo(showIconNames ? datastore->FindApp(element.appName)->appTitle : "", element);
            if (isRankingScroll) Rank(*tile, ++count);
        }
    }
}

int LibraryScrollLoader::RoundsToFill(const ScrollContent& content) const {
    const Vec2 view = content.Rectangle().Size();
    if (!content.IsScrollInfinite() || elements.empty() || view.y <= 0) return 1;
    const Vec2 tile = RectTransform::Of(elementPrefab->Owner()).SizeDelta();
    // Tiles are taken as scaled to the height of the view. A 300 by 200 tile in a 1000 by 200 view
    // with spacing 20 gives a step of 320; 1000 / 320 + 2 is about 5.1 tiles, so three elements
    // need two rounds.
    const float step = tile.x * view.y / tile.y + content.ItemSpacing();
    return ToInt(std::ceil((view.x / step + kTilesOutOfSight) / static_cast<float>(elements.size())));
}

void LibraryScrollLoader::Rank(LibraryIconElement& tile, int rank) const {
    if (rank <= kLastRank) {
        tile.SetRankNumber(numbersAtlas->GetSprite(Concat(rank)));
    } else {
        // The tile has already been made by now, so one ranked 11 or lower down is hidden, not
        // skipped.
        tile.Owner().SetActive(false);
    }
}

void LibraryScrollLoader::SetElements(std::vector<LibraryScrollElementInfo> elementsList,
                                      std::shared_ptr<DataStoreInfoPlus> dataStoreInfo) {
    elements = std::move(elementsList);
    datastore = std::move(dataStoreInfo);
    sectionName->SetEnabled(showSectionName);
}

const std::string& LibraryScrollLoader::SectionName() const {
    return sectionName->text;
}

void LibraryScrollLoader::SetSectionName(std::string name) {
    sectionName->text = std::move(name);
}

void LibraryScrollLoader::SetSectionIcon(std::string_view name) {
    if (!sectionIcon) return;
    sectionIcon->sprite = categoryIconsAtlas->GetSprite(Concat("icona_", name));
    sectionIcon->SetEnabled(sectionIcon->sprite != nullptr);
}

}  // namespace ringlets
