#pragma once

#include <memory>

#include "engine/Engine.h"
#include "promo/stores/DataStoreInfoPlus.h"

namespace ringlets {

class Button;
class Text;
class UiImage;

/// The page of one app of the catalogue. Its button launches the app when that is installed, and else
/// opens its store page, asking the parental gate until that has been passed once.
class SingleGameTabController final : public Component {
public:
    /// The name by which the platform knows an app; empty when its link holds none.
    static std::string ResolvePlatformSpecificIdentifier(std::string_view linkAndroid,
                                                         std::string_view linkIOS);
    /// Reports the tap as `analyticsEvent`, and opens the app if it is installed.
    static bool TryToLaunch(std::string_view analyticsEvent, std::string_view appName,
                            std::string_view linkAndroid, std::string_view linkIOS);

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// `index` chooses among the app's sets of pictures. An unknown app changes nothing.
    void SetGame(std::string_view appName, int index);
    Task<> OnButtonPlayClick(std::string appName, std::string linkAndroid, std::string linkIOS);

private:
    Routine SetInfo(GameIconsInfo appInfo);
    void ShowTexts(const GameIconsInfo& appInfo);
    Routine ShowPicture(Ref<UiImage> image, std::string path);

    Ref<Text> gameTitle;  // may be absent
    Ref<Text> buttonText;
    Ref<Text> gameDescription;
    Ref<UiImage> bannerImage;
    Ref<UiImage> roundImage;  // may be absent
    Ref<Button> playOrDownloadButton, backButton;
    std::vector<Ref<Text>> tags;  // each on a label of its own, which is hidden while it is empty
    // The button's captions, or their keys in the translations.
    std::string textPlay = "Play";
    std::string textDownload = "Download";

    std::shared_ptr<DataStoreInfoPlus> dataStore;
    GameIconsInfo shownApp;
    int assetIndex = 0;
    RoutineHandle filling;
    bool shouldAskKidsControl = true;
};

}  // namespace ringlets
