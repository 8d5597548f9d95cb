/*
 * Declares the page that offers other apps as banners and icons, and lets its layout be adjusted
 * from outside. Both kinds of tap are turned into one call that takes the common StoreItem part,
 * so they share the gate and the logging. The sizing calls pass straight through to the carousel,
 * so BannersPanel must be set before they are used.
 */
#pragma once

#include <memory>

#include "framework/events/IListener.h"
#include "framework/lifecycle/BasePageController.h"
#include "promo/more_apps/BannerCarousel.h"

namespace ringlets {

class GridLayoutGroup;

/// The more-apps page: a carousel of banners over a grid of icons. Its links ask the parental gate until
/// that has been passed once.
class TovarineStorePage final : public BasePageController, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    void ResizeBanners() { BannersPanel->ResizeBanners(); }
    Ref<RectTransform> FirstBannerRect() const { return BannersPanel->FirstBannerRect(); }
    float BannersHight() const { return BannersPanel->GetBannerSize().y; }

private:
    Routine WaitingForData();
    void Init();
    void LoadIcon();
    void HandleBanner(const banner& bannerSlot) { HandleTap("Banner", bannerSlot.info); }
    void HandleButton(const IconInfo& icon) { HandleTap("Icon", icon); }
    void HandleTap(std::string_view kind, const StoreItem& item);
    void ShowApp() const;

    Ref<SceneObject> BannerPrefab;
    Ref<SceneObject> ButtonPrefab;
    Ref<GridLayoutGroup> GridLayoutPointer;
    Ref<BannerCarousel> BannersPanel;

    // Null until Init has run, and afterwards too if the manager has no store to give.
    std::shared_ptr<DataStoreInfo> dataStore;
    // Goes from false to true and is not set back, so one pass lasts as long as this page object.
    bool kidsControlUnlocked = false;
    std::string lastLinkPressed;
};

}  // namespace ringlets
