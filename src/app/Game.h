#pragma once

#include <string>

#include "app/CommandLine.h"
#include "engine/platform/Files.h"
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

/// The application with the game's types, content, folders and settings in place. A host steps it.
class Game {
public:
    /// Throws an `Error` of one line when the content or the settings are missing.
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
    Application application;
};

}  // namespace ringlets
