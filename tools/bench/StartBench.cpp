/*
 * Times a cold start by running the bench's own program again as a new process. The parent starts
 * its stopwatch and blocks on a pipe; the child loads the game, draws one frame and writes
 * `kDrawn` to its output, which stops the clock.
 */
#include "StartBench.h"

#include <cstdio>
#include <cstdlib>

#include "Measure.h"
#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderWorld.h"

namespace ringlets {

namespace {

constexpr int kRuns = 5;
constexpr char kDrawn = '\6';

/// Until the new process says that it has drawn; taking it down again is not timed.
double TimeNewProcess(const Path& dataFolder) {
    // The paths travel in the environment, so that the shell need not parse spaces or quotes in
    // them.
    setenv("BENCH", (ProgramFolder() / "ringlets-bench").c_str(), 1);
    setenv("BENCH_DATA", dataFolder.c_str(), 1);
    const std::string command = Concat("exec \"$BENCH\" ", kFirstFrameArgument, " \"$BENCH_DATA\"");
    const Stopwatch stopwatch;
    const std::unique_ptr<std::FILE, decltype(&pclose)> output{popen(command.c_str(), "r"), pclose};
    // A child that dies gives end of file, and any other output before the mark fails too.
    if (!output || std::fgetc(output.get()) != kDrawn) throw Error{"the game did not reach its first frame"};
    return stopwatch.Milliseconds();
}

}  // namespace

void BenchStart() {
    std::vector<double> times;
    // The temporary folder lives until the call returns, so each run has its own.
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
    std::putchar(kDrawn);
    // `_Exit` flushes no streams, so without this the parent would never get the mark.
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace ringlets
