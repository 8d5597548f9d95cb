#pragma once

#include <optional>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "promo/stores/DataStoreInfo.h"
#include "promo/stores/DataStoreInfoPlus.h"

namespace ringlets {

/// An icon in a corner that shows the maker's other apps in turn, unless the preferences forbid it.
class RotatingIcon : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ActivateBanner();
    virtual void setActiveAdv(bool state) = 0;

protected:
    virtual Routine CheckBannerManager() = 0;

    Ref<SceneObject> IconaAdvObject;
    int CambioIconaInSecondi = 120;

private:
    int OtherPref = 0;
};

/// The rotating icon of the classic store. What a tap does is up to its button.
class IconaAdv final : public RotatingIcon {
public:
    void Describe(Fields& fields) override;
    void setActiveAdv(bool state) override;
    const std::optional<IconInfo>& GetIcon() const { return icon; }

private:
    Routine CheckBannerManager() override;
    bool ChooseIcon();

    Ref<SceneObject> BtnAdvObject;
    std::optional<IconInfo> icon;
};

/// The rotating icon of the catalogue. A tap opens the app, or its store page behind the parental gate.
class IconaAdvPlus final : public RotatingIcon {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void setActiveAdv(bool state) override;
    Task<> OnButtonPlayClick();

private:
    Routine CheckBannerManager() override;
    /// False, with nothing changed, for an app whose icon is missing.
    bool Adopt(const DataStoreInfoPlus& store, std::string_view appName);

    Ref<SceneObject> IconaAdvBgObject;
    Ref<SceneObject> MoreAppsObject;
    bool animateEntrance = true;

    GameIconsInfo gameToShow;
    float initialX = 0;
};

}  // namespace ringlets
