/*
 * Fills the more-apps page once the store's data is ready and sends taps on it through the
 * parental gate. The first frame starts a routine that polls the store, then Init loads the
 * sprites, hands the banners to the carousel and builds one cell per icon. Banner and icon taps
 * meet in HandleTap, which remembers the link. The link opens at once if the gate has been passed,
 * or from OnEvent when the gate reports success.
 */
#include "promo/more_apps/TovarineStorePage.h"

#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/panels/UIManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/widgets/UIRoundedCorners.h"
#include "promo/stores/BannerManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {

constexpr float kPollSeconds = 1;
constexpr std::string_view kAnalyticsEvent = "Store";

}  // namespace

void TovarineStorePage::Describe(Fields& fields) {
    BasePageController::Describe(fields);
    fields("BannerPrefab", BannerPrefab);
    fields("ButtonPrefab", ButtonPrefab);
    fields("GridLayoutPointer", GridLayoutPointer);
    fields("BannersPanel", BannersPanel);
}

void TovarineStorePage::OnFirstFrame() {
    BasePageController::OnFirstFrame();
    Start(WaitingForData());
    const Ref<SceneManager> scenes = SceneManager::Instance();
    scenes->RemoveLockedTransition();
    AnalyticsManager::LogEvent(kAnalyticsEvent, "Open", scenes->GetPreviousSceneName(),
                               AnalyticsManager::LOG);
}

void TovarineStorePage::Register() {
    // OnEvent does not look at which event it gets, so listening to a second one here would unlock
    // the links as well.
    Listen(EventBase::evKidsControlEndedOk);
}

void TovarineStorePage::Unregister() {
    // The pointer is still null if the page closes before Init has run, or if there was no store
    // to get.
    if (dataStore) dataStore->UnLoadAllSprite();
}

void TovarineStorePage::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    kidsControlUnlocked = true;
    ShowApp();
}

Routine TovarineStorePage::WaitingForData() {
    // The settings scene leads here from the hub too, where start-up has made the other store.
    while (BannerManager::Instance()->IsBusy()) co_await Seconds(kPollSeconds);
    Init();
}

void TovarineStorePage::Init() {
    Destroy(FindObject("textWait"));
    dataStore = BannerManager::Instance()->GetDataStore();
    if (!dataStore) return;
    // The sprites must be loaded before the cells are built, since LoadIcon reads each icon's
    // sprite just once.
    dataStore->LoadAllSprite();
    BannersPanel->LoadBanner(BannerPrefab, dataStore->banners);
    BannersPanel->Tapped.Connect(this, &TovarineStorePage::HandleBanner);
    LoadIcon();
}

void TovarineStorePage::LoadIcon() {
    SceneObject& grid = GridLayoutPointer->Owner();
    for (const auto& child : grid.Children()) Destroy(child);
    int count = 0;
    for (const IconInfo& icon : dataStore->GetAllIcons()) {
        const Ref<SceneObject> cell = Instantiate(ButtonPrefab, grid);
        // The counter is raised first, so the names start at button_grid_1.
        cell->SetName(Concat("button_grid_", ++count));
        // An icon without a sprite keeps the picture of the prefab.
        if (icon.sprite) {
            cell->GetComponent<UiImage>()->sprite = icon.sprite;
            if (const auto corners = cell->GetComponent<UIRoundedCorners>()) corners->OnValuesChanged();
        }
        // The icon is captured by copy, because the list it comes from is gone when the loop ends.
        cell->GetComponent<Button>()->Clicked.Connect(this, [this, icon] { HandleButton(icon); });
        cell->GetComponentInChildren<Text>()->text = icon.iconTitle;
    }
}

void TovarineStorePage::HandleTap(std::string_view kind, const StoreItem& item) {
    // Stored before the gate opens, as the event that reports success brings no link to OnEvent.
    lastLinkPressed = item.getLink();
    AnalyticsManager::LogEvent(kAnalyticsEvent, kind, item.name, AnalyticsManager::LOG);
    if (kidsControlUnlocked) {
        ShowApp();
    } else {
        UIManager::Instance()->CreatePanel(PanelType::Type::PanelKidsControl);
    }
}

void TovarineStorePage::ShowApp() const {
    OpenUrl(lastLinkPressed);
}

}  // namespace ringlets
