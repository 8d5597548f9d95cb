#include "promo/library/LibraryScrollLoader.h"

#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/scroll/ScrollContent.h"

namespace ringlets {

namespace {

constexpr int kLastRank = 10;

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

Routine LibraryScrollLoader::InstantiateElements(Ref<ScrollContent> scrollContent) {
    while (!datastore) co_await NextFrame{};
    int count = 0;
    for (const LibraryScrollElementInfo& element : elements) {
        const Ref<LibraryIconElement> tile = Instantiate(elementPrefab, &scrollContent->Owner());
        tile->SetInfo(showIconNames ? datastore->FindApp(element.appName)->appTitle : "", element);
        if (isRankingScroll) Rank(*tile, ++count);
    }
}

void LibraryScrollLoader::Rank(LibraryIconElement& tile, int rank) const {
    if (rank <= kLastRank) {
        tile.SetRankNumber(numbersAtlas->GetSprite(Concat(rank)));
    } else {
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
