#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/AppState.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace ringlets {

enum class Permission { Denied, Granted, ShouldAsk };

/// The app's plug-in class and its activity, the photo gallery and the store's review dialog. A desktop
/// answers from `device`: it is a phone that has no other apps and no store.
class Android : public Object {
public:
    struct Device {
        bool isConnected = true;
        std::set<std::string, std::less<>> installedPackages;
        std::string attributionJson;  // empty when the installation came from no campaign
        Permission microphone = Permission::ShouldAsk;
        Permission gallery = Permission::Granted;
        bool hasStore = false;
    };

    /// The store's ticket for showing its review dialog once.
    struct ReviewInfo {};

    /// 0 when connected.
    int GetConnectionStatus() const { return device.isConnected ? 0 : 1; }
    bool IsPackageInstalled(std::string_view package) const {
        return device.installedPackages.contains(package);
    }
    /// The data, if there are any, arrive in a later frame through `MessageSent`.
    Task<> StartGetAttributionData();

    void TryToOpenApp(std::string_view package) const;
    void OpenAppSettings() const;
    void MoveTaskToBack() const;
    bool IsMicrophonePermissionGranted() const { return device.microphone == Permission::Granted; }
    bool ShouldShowRequestPermissionRationale() const { return false; }
    bool IsPermissionRequested() const { return device.microphone != Permission::ShouldAsk; }

    Permission GalleryPermission() const { return device.gallery; }
    Task<Permission> RequestGalleryPermission();
    /// Where albums are, a folder each, in the data folder.
    static constexpr std::string_view kGalleryFolder = "Gallery";

    /// Only the last part of `name` counts.
    bool SaveImageToGallery(std::span<const std::uint8_t> image, std::string_view album,
                            std::string_view name) const;

    /// None when the store refuses.
    Task<std::optional<ReviewInfo>> RequestReviewFlow();
    Task<> LaunchReviewFlow(ReviewInfo info);

    /// Native code calls a method of a named scene object with one text.
    Signal<const std::string& /*object*/, const std::string& /*method*/, const std::string& /*text*/>
        MessageSent;
    Device device;
    /// When set it gets the packages that `TryToOpenApp` is asked for; else, a desktop having no other
    /// app, they are only logged.
    std::function<void(const std::string& package)> appOpener;
};

inline Android& TheAndroid() {
    return AppState<Android>();
}

}  // namespace ringlets
