/*
 * Shows one of the maker's other apps at a time in a small icon and changes it on a timer. The
 * shared base hides the parts, reads the preference and starts the routine that the derived class
 * supplies. IconaAdv draws a random icon from its store and retries for as long as it runs.
 * IconaAdvPlus waits for its store once, lists the apps it may show, then keeps adopting random
 * ones. The app adopted last is held in gameToShow, which the tap handler reads.
 */
#include "promo/more_apps/IconaAdv.h"

#include "engine/animation/Tweens.h"
#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "framework/lifecycle/ConfigFramework.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "framework/panels/UIManager.h"
#include "framework/utility/OrluxExtensions.h"
#include "framework/widgets/UIRoundedCorners.h"
#include "promo/library/SingleGameTabController.h"
#include "promo/stores/BannerManager.h"
#include "promo/stores/BannerManagerPlus.h"

namespace ringlets {

namespace {

constexpr float kPollSeconds = 1;
constexpr float kEntranceDistance = 500;  // canvas units
constexpr float kEntranceSeconds = 2;

// The list must not be empty. ChooseIcon returns before it gets here with an empty one, and the
// loop in IconaAdvPlus::CheckBannerManager does not run for one.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[RandomRange(0, static_cast<int>(choices.size()))];
}

/// An app that several entries list comes up more often.
std::vector<std::string> OtherApps(const DataStoreInfoPlus& store) {
    // The configured name decides which app counts as this one. If it is blank after trimming, the
    // app's identifier stands in for it.
    const std::string& advName = FrameworkMaster::Instance()->GetConfigData()->App_Adv_Name;
    const std::string& myAppName = Trim(advName).empty() ? TheAppInfo().identifier : advName;
    std::vector<std::string> names;
    for (const SectionInfo& section : store.sections) {
        for (const AssetRefInSection& entry : section.assets) {
            // Entries that FindApp does not know are dropped here, which is what lets Adopt
            // dereference its result without a test.
            if (entry.appName != myAppName && store.FindApp(entry.appName)) names.push_back(entry.appName);
        }
    }
    return names;
}

}  // namespace

void RotatingIcon::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("IconaAdvObject", IconaAdvObject);
    fields("CambioIconaInSecondi", CambioIconaInSecondi);
}

void RotatingIcon::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // The parts stay hidden until a routine has something to show, and for good if the preference
    // is not 1. An unset preference counts as 1.
    setActiveAdv(false);
    OtherPref = ThePreferences().GetInt(OrluxConstants::Pref_ShowAdv, 1);
    ActivateBanner();
}

void RotatingIcon::ActivateBanner() {
    if (OtherPref == 1) Start(CheckBannerManager());
}

void IconaAdv::Describe(Fields& fields) {
    RotatingIcon::Describe(fields);
    fields("BtnAdvObject", BtnAdvObject);
}

void IconaAdv::setActiveAdv(bool state) {
    IconaAdvObject->SetActive(state);
    BtnAdvObject->SetActive(state);
}

Routine IconaAdv::CheckBannerManager() {
    for (;;) {
        co_await Seconds(kPollSeconds);
        const bool isShown = ChooseIcon();
        setActiveAdv(isShown);
        // This wait comes on top of the one at the head of the loop, so at the default of 120 an
        // icon changes about every 121 seconds. After a failure the parts are hidden and the next
        // try follows in one second.
        if (isShown) co_await Seconds(CambioIconaInSecondi);
    }
}

bool IconaAdv::ChooseIcon() {
    const auto store = BannerManager::Instance()->GetDataStore();
    // A store that is not there yet is treated like one without icons, so the caller simply tries
    // again.
    const std::vector<IconInfo> icons = store ? store->GetAllIcons() : std::vector<IconInfo>{};
    if (icons.empty()) return false;
    icon = AnyOf(icons);
    if (const auto sprite = BannerManager::ReadFromCacheIfExist(icon->img))
        IconaAdvObject->GetComponent<UiImage>()->sprite = sprite;
    return true;
}

void IconaAdvPlus::Describe(Fields& fields) {
    RotatingIcon::Describe(fields);
    fields("IconaAdvBgObject", IconaAdvBgObject);
    fields("MoreAppsObject", MoreAppsObject);
    fields("animateEntrance", animateEntrance);
}

void IconaAdvPlus::OnFirstFrame() {
    // The resting place is noted before any entrance moves the object. Read later, it could be a
    // point in the middle of a slide.
    initialX = Owner().LocalPosition().x;
    RotatingIcon::OnFirstFrame();
}

void IconaAdvPlus::setActiveAdv(bool state) {
    // Adopt calls this for each new icon, so the entrance plays at every change. With a resting x
    // of 40 the object jumps to 540 and slides back to 40 in two seconds. Hiding does not move it.
    if (state && animateEntrance) {
        OrluxExtensions::SetLocalX(Owner(), initialX + kEntranceDistance);
        TweenLocalMoveX(Owner(), initialX, kEntranceSeconds);
    }
    for (const auto& part : {IconaAdvObject, IconaAdvBgObject, MoreAppsObject}) part->SetActive(state);
}

Routine IconaAdvPlus::CheckBannerManager() {
    do {
        co_await Seconds(kPollSeconds);
    } while (!BannerManagerPlus::IsReady());
    const auto store = BannerManagerPlus::Instance()->GetDataStore();
    if (!store) co_return;

    // The names are gathered once, so the loop below either never runs or never ends by its own
    // condition.
    const std::vector<std::string> gameNames = OtherApps(*store);
    IconaAdvObject->GetComponent<Button>()->Clicked.Connect(this, &IconaAdvPlus::OnButtonPlayClick);
    while (!gameNames.empty()) {
        const bool isShown = Adopt(*store, AnyOf(gameNames));
        // When the drawn app has no icon, the previous one stays up and another draw follows after
        // a second instead of the full interval.
        co_await Seconds(isShown ? CambioIconaInSecondi : kPollSeconds);
    }
}

bool IconaAdvPlus::Adopt(const DataStoreInfoPlus& store, std::string_view appName) {
    const GameIconsInfo& app = *store.FindApp(appName);
    const auto sprite = store.SpriteAt(app.AssetPath(GraphicAssetType::roundIcon, 0));
    if (!sprite) return false;
    // Set only once the sprite is found, so that a tap leads to the app whose picture is on show.
    gameToShow = app;
    for (const auto& part : {IconaAdvObject, IconaAdvBgObject}) {
        part->GetComponent<UiImage>()->sprite = sprite;
        if (const auto corners = part->GetComponent<UIRoundedCorners>()) corners->OnValuesChanged();
    }
    setActiveAdv(true);
    return true;
}

Task<> IconaAdvPlus::OnButtonPlayClick() {
    const GameIconsInfo tapped = gameToShow;  // the icon may change while the gate is open
    // The gate is asked only if TryToLaunch reports failure, and any answer but YES leaves the
    // link unopened.
    if (SingleGameTabController::TryToLaunch("IconaAdv", tapped.appName, tapped.linkAndroid, tapped.linkiOS))
        co_return;
    if (co_await UIManager::Instance()->ShowKidsControl() == PossibleResponses::YES)
        OpenUrl(tapped.linkAndroid);
}

}  // namespace ringlets
