/*
 * Runs the game as a desktop program, from the command line to the exit code. Run parses the words
 * and either prints help or the version, or calls Play, which builds the Game, opens the window
 * and stays in RunFrames until the window closes or the application asks to quit. Errors travel up
 * to main as exceptions, which prints the detail to the terminal and shows a parent the gentler
 * words.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Heap.h"
#include "engine/platform/MessageWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace ringlets {
namespace {

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::duration<float>;

constexpr Duration kPausedPollTime{0.05f};
/// Just under a frame, so that on a display that paces the frames itself the cap never sleeps.
constexpr float kFrameCapShare = 0.9f;

Instant RightNow() {
    return std::chrono::steady_clock::now();
}

Duration ShortestFrame() {
    const float share = TheWindow().HasVerticalSync() ? kFrameCapShare : 1;
    // At 60 frames a second this is about 16.7 ms, or 15 ms with vertical sync. The lower bound of
    // 1 prevents a division by zero or a negative time.
    return Duration{share / static_cast<float>(std::max(TheScreen().targetFrameRate, 1))};
}

void DrawToWindow() {
    TheRenderWorld().DrawToWindow();
    TheWindow().Present();
}

void RunFrames(Game& game) {
    Application& application = TheApplication();
    // Drawing belongs to a phase of the frame, so a minimized game, which runs no frames, draws
    // nothing.
    application.Phase(FramePhase::Draw).Connect(application, DrawToWindow);
    for (Instant last = RightNow(); !application.IsQuitRequested();) {
        const Window::State window = TheWindow().PollEvents();
        if (window.isClosed) return;
        application.SetFocused(window.hasFocus);
        game.SetPaused(window.isMinimized);

        const Instant start = RightNow();
        // The exchange stores this start and returns the previous one, so the step covers the
        // whole last round, its sleep included.
        game.Step(Duration{start - std::exchange(last, start)}.count());
        // A step of 5 ms under a 15 ms cap sleeps for 10 ms. A longer step makes the time
        // negative, and sleep_for then returns at once.
        std::this_thread::sleep_for((window.isMinimized ? kPausedPollTime : ShortestFrame()) -
                                    (RightNow() - start));
    }
}

void ShowIcon() {
    if (const auto icon = Texture::Load("app/icon")) {
        const Image picture = icon->Pixels();
        TheWindow().SetIcon({picture.width, picture.height}, picture.pixels);
    }
}

void Play(LaunchOptions options, bool isFullscreen) {
    const Path usualSettings = ProgramFolder() / "settings.json";
    // A file named on the command line wins. The usual one is used only if it exists; otherwise
    // the path stays empty and no settings are loaded.
    if (options.settingsFile.empty() && Files::Exists(usualSettings)) options.settingsFile = usualSettings;

    // The game and its scene are checked before the window opens, so a failed start shows no empty
    // game window.
    Game game{options};
    Explained(CannotStart::UnknownOption(), [&] { game.Start(options.scene); });
    TheWindow().Open(isFullscreen);
    ShowIcon();
    TheAudio().OpenDevice();
    // The scene loads in the first frame, so the seed and the language set here are in place
    // before it.
    TheRandom().Seed(std::random_device{}());
    TheAppInfo().systemLanguage = DeviceLanguage();
    RunFrames(game);
}

void Run(const std::vector<std::string>& words) {
    LaunchOptions options;
    bool isFullscreen = false;
    bool wantsVersion = false;
    bool wantsHelp = false;
    CommandLine commandLine;
    commandLine.AddSwitch("--fullscreen", "fill the display", isFullscreen);
    options.AddTo(commandLine);
    commandLine.AddSwitch("--version", "print the version", wantsVersion);
    commandLine.AddSwitch("--help", "print this text", wantsHelp);

    const auto others = Explained(CannotStart::UnknownOption(), [&] { return commandLine.Parse(words); });
    if (!others.empty()) {
        throw CannotStart{CannotStart::UnknownOption(),
                          Concat("unexpected argument ", others.front(), " (try --help)")};
    }
    // Help wins when both are asked for. Neither builds a Game, so they work while another one
    // holds the data folder.
    if (wantsHelp) {
        std::printf("Usage: ringlets [OPTION]...\nStyle the hair of twelve circus stars.\n\n%s",
                    commandLine.Help().c_str());
    } else if (wantsVersion) {
        std::printf("%s %s\n", AppInfo{}.productName.c_str(), AppInfo{}.version.c_str());
    } else {
        Play(options, isFullscreen);
    }
}

/// A game started from the desktop has no terminal in which the detail would be read.
void TellParents(const std::exception& error) {
    ShowMessageWindow(AppInfo{}.productName, WordsForParents(error).Text());
}

}  // namespace
}  // namespace ringlets

int main(int count, char** arguments) {
    ringlets::PrepareHeap();
    try {
        ringlets::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        // The Game was destroyed on the way here, so it has quit and given up its folders before
        // the message window appears.
        std::fprintf(stderr, "ringlets: %s\n", error.what());
        ringlets::TellParents(error);
        return 1;
    }
}
