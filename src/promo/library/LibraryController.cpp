/*
 * Runs the hub that shows the library of apps and the page of a single one. Init waits for the
 * banner manager, takes its data store, loads the sprites and fills the scroll view section by
 * section. After that two signals drive the screen: one opens an app's page, the other returns to
 * the library. The data store stays null until Init has it, and taps before then are ignored.
 */
#include "promo/library/LibraryController.h"

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/lifecycle/ConfigFramework.h"
#include "framework/lifecycle/FrameworkMaster.h"
#include "promo/library/LibraryScrollManager.h"
#include "promo/library/SingleGameTabController.h"
#include "promo/stores/BannerManagerPlus.h"

namespace ringlets {

namespace {

// Held by AppState rather than by the controller, so the code that raises a signal needs no
// controller at hand.
struct LibrarySignals {
    Signal<const std::string&, int> singleGameClick;
    Signal<> backToLibraryClick;
};

/// Leaves out this app, and entries whose app or picture the catalogue does not list.
std::vector<LibraryScrollElementInfo> TilesOf(const SectionInfo& section, const DataStoreInfoPlus& store) {
    const std::string& ownName = FrameworkMaster::Instance()->GetConfigData()->GetAdvName();
    std::vector<LibraryScrollElementInfo> tiles;
    for (const AssetRefInSection& entry : section.assets) {
        if (entry.appName == ownName || store.GetIconFullPath(entry, section.assetTypeValue).empty())
            continue;
        // Sprites are looked up by the entry's address, so the loops here and in Init go by
        // reference: a copy would have another address. LoadAllSprite has to run before this.
        tiles.push_back({store.sprites.at(&entry), entry.appName, section.assetTypeValue, entry.isNewContent,
                         entry.isTopContent, entry.index});
    }
    return tiles;
}

}  // namespace

Signal<const std::string&, int>& LibraryController::onSingleGameClick() {
    return AppState<LibrarySignals>().singleGameClick;
}

Signal<>& LibraryController::onBackToLibraryClick() {
    return AppState<LibrarySignals>().backToLibraryClick;
}

void LibraryController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("scrollManager", scrollManager);
    fields("libraryTab", libraryTab);
    fields("singleGameTab", singleGameTab);
    fields("singleGameController", singleGameController);
    fields("waitNotice", waitNotice);
}

void LibraryController::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Start(Init());
}

void LibraryController::Register() {
    onSingleGameClick().Connect(this, &LibraryController::GoToSingleGameTab);
    onBackToLibraryClick().Connect(this, &LibraryController::GoToLibraryTab);
}

// Mirrors Register, since the signals are not part of the controller and could otherwise call it
// after it is gone.
void LibraryController::Unregister() {
    onSingleGameClick().Disconnect(this);
    onBackToLibraryClick().Disconnect(this);
}

Routine LibraryController::Init() {
    // Remote settings that arrive late bring the hub up in a run that started with the other store.
    while (BannerManagerPlus::Instance()->IsBusy()) co_await NextFrame{};
    // Removed before the store is checked, so the notice goes away even when there is nothing to
    // show.
    Destroy(waitNotice);
    dataStore = BannerManagerPlus::Instance()->GetDataStore();
    if (!dataStore) co_return;

    dataStore->LoadAllSprite();
    scrollManager->SetDataStore(dataStore);
    for (const SectionInfo& section : dataStore->sections)
        scrollManager->AddSection(section, TilesOf(section, *dataStore));
    // Only for screens taller than wide, and after the last section, so that the space follows the
    // content.
    if (TheScreen().Height() > TheScreen().Width()) scrollManager->AddEmptySpacing();
}

void LibraryController::GoToSingleGameTab(const std::string& packageName, int index) {
    // An unknown package, or a signal that comes before the store is there, changes nothing.
    const GameIconsInfo* app = dataStore ? dataStore->FindApp(packageName) : nullptr;
    if (!app) return;
    // With placeholders there is no page to show, so the tap goes straight to the play button's
    // action with both store links, and the library stays open.
    if (dataStore->usePlaceHolder) {
        singleGameController->OnButtonPlayClick(packageName, app->linkAndroid, app->linkiOS);
        return;
    }
    libraryTab->SetShown(false);
    // The page is given its app while still hidden, so it does not appear with the previous one.
    singleGameController->SetGame(packageName, index);
    singleGameTab->SetShown(true);
}

void LibraryController::GoToLibraryTab() {
    singleGameTab->SetShown(false);
    libraryTab->SetShown(true);
}

}  // namespace ringlets
