#pragma once

#include <memory>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "promo/stores/DataStoreInfoPlus.h"

namespace ringlets {

class CanvasGroup;
class LibraryScrollManager;
class SingleGameTabController;

inline constexpr std::string_view kHubAnalyticsEvent = "StorePlus";

/// The hub's library tab: builds the rows once the catalogue is ready, and swaps them for an app's own page.
class LibraryController final : public OrluxBehaviour {
public:
    /// With the app's name and the index of its pictures.
    static Signal<const std::string&, int>& onSingleGameClick();
    static Signal<>& onBackToLibraryClick();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;

    void GoToSingleGameTab(const std::string& packageName, int index);
    void GoToLibraryTab();

private:
    Routine Init();

    Ref<LibraryScrollManager> scrollManager;
    Ref<CanvasGroup> libraryTab, singleGameTab;
    Ref<SingleGameTabController> singleGameController;
    Ref<SceneObject> waitNotice;  // shown until the store is ready; may be absent

    std::shared_ptr<DataStoreInfoPlus> dataStore;
};

}  // namespace ringlets
