/*
 * Plays the phone's side of the plug-in calls on a desktop, with `device` as the state that the
 * answers come from. Requests that a phone answers later wait one frame first, so callers cannot
 * count on a result at once.
 */
#include "engine/platform/Android.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"

namespace ringlets {

// The text is read after the wait, so one that is set in the same frame as the call still arrives.
Task<> Android::StartGetAttributionData() {
    co_await NextFrame{};
    if (!device.attributionJson.empty())
        MessageSent.Raise("Bridge", "ReceiveAttributionDataFromJava", device.attributionJson);
}

void Android::TryToOpenApp(std::string_view package) const {
    if (appOpener) return appOpener(std::string{package});
    LogMessage("Opening the app ", package);
}

void Android::OpenAppSettings() const {
    LogMessage("Opening the system's settings for this app");
}

void Android::MoveTaskToBack() const {
    TheWindow().Minimize();
}

Task<Permission> Android::RequestGalleryPermission() {
    co_await NextFrame{};
    // The first request stands for a player who agrees; a denial stays a denial.
    if (device.gallery == Permission::ShouldAsk) device.gallery = Permission::Granted;
    co_return device.gallery;
}

bool Android::SaveImageToGallery(std::span<const std::uint8_t> image, std::string_view album,
                                 std::string_view name) const {
    const Path folder = Path{TheFiles().DataFolder()} / kGalleryFolder / album;
    // `ShouldAsk` does not stop a save, only `Denied` does. The folder comes first because `Write`
    // does not make it.
    return device.gallery != Permission::Denied && Files::MakeFolder(folder) &&
           TheFiles().Write(folder / Path{name}.filename(), image);
}

Task<std::optional<Android::ReviewInfo>> Android::RequestReviewFlow() {
    co_await NextFrame{};
    co_return device.hasStore ? std::optional{ReviewInfo{}} : std::nullopt;
}

Task<> Android::LaunchReviewFlow(ReviewInfo) {
    LogMessage("Showing the store's review dialog");
    co_await NextFrame{};
}

}  // namespace ringlets
