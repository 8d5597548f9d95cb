#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"

namespace ringlets {

/// How the driver starts the game. With no data folder it makes a fresh one; with no scene it loads none.
struct DriverOptions : LaunchOptions {
    std::uint64_t seed = 1;
    std::map<std::string, std::string> preferences;
    std::map<std::string, std::string> settings;
    std::set<std::string, std::less<>> installedApps;  // package names
    std::string language = "English";
    bool isRealtime = false;

    void AddTo(CommandLine& commandLine);
};

/// The whole game, off screen, with a clock that moves 1/60 s a frame and fingers that take the same
/// road as real ones. Whatever goes wrong, a logged error included, is thrown as an `Error`.
class Driver final : public Object {
public:
    static constexpr float kFrameTime = 1.0f / 60;  // seconds
    static constexpr double kPatience = 60;         // seconds of game time

    explicit Driver(DriverOptions options);
    /// Quits without looking at the log; `Quit` does look.
    ~Driver() override { game.reset(); }

    /// Loads a scene at once, with no transition, and runs its first frame.
    void Load(const std::string& scene);
    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                   double patience = kPatience);

    // Positions are screen pixels. Each runs the frames that the game needs to notice.
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position, double seconds);
    void Up(int finger);
    void Cancel(int finger);
    /// Takes the finger away with no end or cancel, as a platform that loses it does.
    void Vanish(int finger);
    void Tap(Vec2 position);
    void Hold(Vec2 position, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Back();
    void Type(std::string_view text);
    void SetPaused(bool paused);

    void Quit();
    bool HasQuit() const { return game->HasQuit(); }
    /// Quits, and starts the game again with the same folders and settings, later in time.
    void Restart();

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// Every error logged so far, the allowed ones too.
    const std::vector<std::string>& Errors() const { return errors; }
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }
    /// The packages of the installed apps that the game has opened.
    const std::vector<std::string>& OpenedApps() const { return openedApps; }
    /// Whether that sound event has started since the last time this was asked of it.
    bool TakeSound(const std::string& event);

    DriverOptions options;
    /// While set, the game goes on when it asks to quit.
    bool refusesQuit = false;
    /// Hears "scene NAME", "open URL", "open app PACKAGE" and "quit".
    std::function<void(const std::string&)> report = [](const std::string&) {};

private:
    void Boot();
    void Listen();
    void StepOnce();
    void ThrowOnNewError();
    void OnLogEntry(const LogEntry& entry);
    Vec2& PositionOf(int finger);
    void Forget(int finger);

    TemporaryFolder freshFolder;
    std::optional<Game> game;
    std::map<int, Vec2> fingers;
    std::vector<std::string> allowedErrors, errors, openedLinks, openedApps;
    std::set<std::string> startedSounds;
    std::size_t checkedErrors = 0;
};

}  // namespace ringlets
