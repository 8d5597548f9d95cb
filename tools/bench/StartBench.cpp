#include "StartBench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Measure.h"
#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderWorld.h"

namespace ringlets {

namespace {

constexpr int kRuns = 5;

double TimeNewProcess(const Path& dataFolder) {
    std::string program = ProgramFolder() / "ringlets-bench", argument{kFirstFrameArgument}, folder = dataFolder;
    const std::array<char*, 4> arguments{program.data(), argument.data(), folder.data(), nullptr};
    const Stopwatch stopwatch;
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw Error{"the game did not reach its first frame"};
    }
    return stopwatch.Milliseconds();
}

}  // namespace

void BenchStart() {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(TimeNewProcess(TemporaryFolder{}.Location()));
    std::printf("first_frame_ms %.0f\n", Median(times));
}

void DrawFirstFrameAndExit(const Path& dataFolder) {
    LaunchOptions options;
    options.dataFolder = dataFolder;
    Game game{options};
    game.Start(options.scene);
    TheAudio().OpenDevice();
    game.Step(0);
    TheRenderWorld().DrawOffScreen();
    std::_Exit(0);
}

}  // namespace ringlets
