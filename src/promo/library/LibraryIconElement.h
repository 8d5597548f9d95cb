#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "promo/stores/DataStoreInfoPlus.h"

namespace ringlets {

class Text;
class UiImage;

/// What one tile of the library shows.
struct LibraryScrollElementInfo {
    std::shared_ptr<Sprite> icon;
    std::string appName;
    GraphicAssetType assetType{};
    bool isNewContent = false;
    bool isTopContent = false;
    int assetIndex = 0;
};

/// A tile of the library.
class LibraryIconElement final : public Component, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& eventData) override;

    /// Without a sprite the tile keeps the one that it was authored with.
    void SetInfo(std::string title, LibraryScrollElementInfo element);
    void SetRankNumber(std::shared_ptr<Sprite> numberSprite);

private:
    Ref<UiImage> rankNumber;
    // Each may be absent.
    Ref<Text> titleComponent;
    Ref<UiImage> mainImage;
    Ref<SceneObject> newContentBadge, topContentBadge;

    LibraryScrollElementInfo info;
};

}  // namespace ringlets
