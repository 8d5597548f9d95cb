#pragma once

#include <optional>
#include <string>

#include "app/CannotStart.h"
#include "app/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/scene/Application.h"

namespace ringlets {

/// What both the game's and the driver's command lines can choose.
struct LaunchOptions {
    IVec2 size{720, 1280};
    Path dataFolder;    // the player's own folders when empty
    Path settingsFile;  // no settings when empty
    std::string scene = "Splash_Scene";

    void AddTo(CommandLine& commandLine);
};

/// Thrown at the start when another game holds the data folder, before anything there is touched. Its
/// detail names the folder; a parent who started the game twice is told to play in the open window.
class AlreadyOpen : public CannotStart {
public:
    explicit AlreadyOpen(const Path& dataFolder);
};

/// The application with the game's types, content, folders and settings in place. A host steps it.
class Game {
public:
    /// Throws a `CannotStart` of one line when the content, the settings or the data folder cannot be used,
    /// and `AlreadyOpen` when another game uses the data folder. It holds that folder until its
    /// destruction, and shares a cache folder that lies outside it with the other games that use that one.
    explicit Game(const LaunchOptions& options);
    ~Game() { Quit(); }

    /// Loads the scene in the next frame; throws when there is none of that name.
    void Start(const std::string& scene);
    /// Runs no frame after quitting, nor while paused, when only the date moves on.
    void Step(float realSeconds);
    void SetPaused(bool paused);
    void Quit();
    bool HasQuit() const { return application.IsQuitting(); }

private:
    // Worked out once, so that each folder is locked in the form in which it is used.
    Path dataFolder;
    Path cacheFolder;
    // The locks outlive the application, which writes until it is destroyed.
    std::optional<FolderLock> dataLock;   // none when the folder cannot be written: nothing is saved
    std::optional<FolderLock> cacheLock;  // none in the data folder, or when the cache cannot be shared
    Application application;
};

}  // namespace ringlets
