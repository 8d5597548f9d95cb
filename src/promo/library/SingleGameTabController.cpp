/*
 * Shows one catalogue app and acts on its button. SetGame looks the app up, keeps a copy for later
 * taps, captions the button by whether the app is installed, and starts a coroutine that shows the
 * texts at once and the pictures as they arrive. A tap first tries to launch the app through the
 * identifier cut from its link, and goes on to the parental gate and the link only when the app is
 * not installed.
 */
#include "promo/library/SingleGameTabController.h"

#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/panels/UIManager.h"
#include "framework/widgets/UIRoundedCorners.h"
#include "promo/library/LibraryController.h"
#include "promo/stores/BannerManagerPlus.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/bridge/Bridge.h"

namespace ringlets {

namespace {

constexpr std::string_view kDigits = "0123456789";
// A character outside this set ends the identifier, so further query parameters after an ampersand
// are cut off.
constexpr std::string_view kPackageCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.|";

/// The run of `allowed` characters that follows `marker`; none without the marker.
std::optional<std::string> RunAfter(std::string_view text, std::string_view marker,
                                    std::string_view allowed) {
    const std::size_t start = text.find(marker);
    if (start == text.npos) return std::nullopt;
    text.remove_prefix(start + marker.size());
    // With the marker "?id=", the text "?id=ab.c&x=1" gives "ab.c". When no character stops the
    // run, find_first_not_of returns npos and substr takes the whole rest.
    return std::string{text.substr(0, text.find_first_not_of(allowed))};
}

std::string Caption(const std::string& textOrKey) {
    const std::string translated = LocalizationManager::Instance()->GetTextFromDictionary(textOrKey);
    // An empty translation means that the argument is itself the caption, which lets the authored
    // fields hold either a key or plain text.
    return translated.empty() ? textOrKey : translated;
}

// An image without a sprite would draw a plain rectangle.
void SetPicture(const Ref<UiImage>& image, std::shared_ptr<Sprite> sprite) {
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    image->sprite = std::move(sprite);
    if (const auto corners = image->Owner().GetComponent<UIRoundedCorners>()) corners->OnValuesChanged();
}

}  // namespace

std::string SingleGameTabController::ResolvePlatformSpecificIdentifier(std::string_view linkAndroid,
                                                                       std::string_view linkIOS) {
    if (TheAppInfo().platform == RuntimePlatform::Android)
        return RunAfter(linkAndroid, "?id=", kPackageCharacters).value_or("");
    // Platforms other than Android take this path. A link with "/id123?x=1" gives "qv123"; one
    // without the marker gives an empty string.
    const auto number = RunAfter(linkIOS, "/id", kDigits);
    return number ? "qv" + *number : "";
}

bool SingleGameTabController::TryToLaunch(std::string_view analyticsEvent, std::string_view appName,
                                          std::string_view linkAndroid, std::string_view linkIOS) {
    const std::string identifier = ResolvePlatformSpecificIdentifier(linkAndroid, linkIOS);
    const bool isInstalled = Bridge::Instance()->IsAppInstalled(identifier);
    // Logged before the caller's parental gate, so a tap counts as "App Download" even when the
    // gate is then refused.
    AnalyticsManager::LogEvent(analyticsEvent, isInstalled ? "App Launch" : "App Download", appName,
                               AnalyticsManager::LOG);
    if (isInstalled) Bridge::Instance()->TryToOpenApp(identifier);
    return isInstalled;
}

void SingleGameTabController::Describe(Fields& fields) {
    fields("gameTitle", gameTitle);
    fields("buttonText", buttonText);
    fields("gameDescription", gameDescription);
    fields("bannerImage", bannerImage);
    fields("roundImage", roundImage);
    fields("playOrDownloadButton", playOrDownloadButton);
    fields("backButton", backButton);
    fields("tags", tags);
    fields("textPlay", textPlay);
    fields("textDownload", textDownload);
}

void SingleGameTabController::OnCreate() {
    // Reads shownApp at the moment of the tap, so this one connection serves whichever app SetGame
    // showed last.
    playOrDownloadButton->Clicked.Connect(
        this, [this] { OnButtonPlayClick(shownApp.appName, shownApp.linkAndroid, shownApp.linkiOS); });
    backButton->Clicked.Connect(this, [] { LibraryController::onBackToLibraryClick().Raise(); });
}

void SingleGameTabController::SetGame(std::string_view appName, int index) {
    dataStore = BannerManagerPlus::Instance()->GetDataStore();
    const GameIconsInfo* app = dataStore ? dataStore->FindApp(appName) : nullptr;
    if (!app) return;
    // Replaced only after the lookup has succeeded, so an unknown name leaves the page and its
    // button on the previous app.
    shownApp = *app;
    assetIndex = index;
    const std::string identifier = ResolvePlatformSpecificIdentifier(app->linkAndroid, app->linkiOS);
    buttonText->text = Caption(Bridge::Instance()->IsAppInstalled(identifier) ? textPlay : textDownload);
    // Without this, a slower download for the previous app could still put its picture on the new
    // page.
    Stop(filling);
    filling = Start(SetInfo(*app));
}

// Takes the app by value because the coroutine outlives the call in SetGame, and with it the
// pointer into the store.
Routine SingleGameTabController::SetInfo(GameIconsInfo appInfo) {
    ShowTexts(appInfo);
    // Both pictures are cleared before the first wait, or those of the previous app would stand
    // beside the new texts while loading.
    SetPicture(bannerImage, nullptr);
    SetPicture(roundImage, nullptr);
    co_await ShowPicture(bannerImage, appInfo.AssetPath(GraphicAssetType::bannerLandscape, assetIndex));
    if (roundImage)
        co_await ShowPicture(roundImage, appInfo.AssetPath(GraphicAssetType::roundIcon, assetIndex));
}

void SingleGameTabController::ShowTexts(const GameIconsInfo& appInfo) {
    const BannerManagerPlus& store = *BannerManagerPlus::Instance();
    if (gameTitle) gameTitle->text = appInfo.appTitle;
    gameDescription->text = store.GetLocalizedStringFromAppDetails(appInfo.appName + "_descr");
    // Runs over the labels, not the app's tags: with three labels and two tags the third label is
    // emptied and its parent hidden, while tags beyond the last label are not shown.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        tags[i]->text =
            i < appInfo.tags.size() ? store.GetLocalizedStringFromAppDetails(appInfo.tags[i]) : "";
        tags[i]->Owner().Parent()->SetActive(!tags[i]->text.empty());
    }
}

Routine SingleGameTabController::ShowPicture(Ref<UiImage> image, std::string path) {
    // With placeholders the store is asked for its sprite directly, without a fetch. If it has
    // none, SetPicture leaves the image disabled.
    if (!dataStore->usePlaceHolder)
        co_await BannerManagerPlus::Instance()->GetAssetFromWebAndSaveInCache(path);
    SetPicture(image, dataStore->SpriteAt(path));
}

// The strings are taken by value, since the coroutine may wait at the gate while SetGame replaces
// shownApp.
Task<> SingleGameTabController::OnButtonPlayClick(std::string appName, std::string linkAndroid,
                                                  std::string linkIOS) {
    if (TryToLaunch(kHubAnalyticsEvent, appName, linkAndroid, linkIOS)) co_return;
    if (shouldAskKidsControl) {
        if (co_await UIManager::Instance()->ShowKidsControl() != PossibleResponses::YES) co_return;
        // Reached only after a YES, so a refusal makes the next tap ask again. The pass lasts as
        // long as this controller and is not stored.
        shouldAskKidsControl = false;
    }
    OpenUrl(linkAndroid);
}

}  // namespace ringlets
