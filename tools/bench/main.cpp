// Prints the game's speed and size as "name value" lines, which docs/performance.md explains.

#include <cstdio>
#include <cstdlib>

#include "CombBench.h"
#include "Measure.h"
#include "PaintingBench.h"
#include "RoadBench.h"
#include "StartBench.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/platform/Heap.h"

namespace ringlets {
namespace {

struct Bench {
    std::string_view name;
    void (*run)();
};

// With no names on the command line, the benches run in this order.
constexpr std::array<Bench, 5> kBenches{{{"start", BenchStart},
                                         {"road", BenchRoad},
                                         {"comb", BenchComb},
                                         {"painting", BenchPainting},
                                         {"memory", BenchMemory}}};

void RunNamed(std::string_view name) {
    const auto bench = std::ranges::find(kBenches, name, &Bench::name);
    if (bench == kBenches.end())
        throw Error{Concat("there is no bench \"", name, "\" (see docs/performance.md)")};
    bench->run();
    // Hands over the figures now, so that they are not held back while a later bench runs.
    std::fflush(stdout);
}

void Run(const std::vector<std::string_view>& words) {
    // Looked at before the names, because this word is no bench. The call never returns, so the
    // child prints no peak.
    if (words.size() == 2 && words[0] == kFirstFrameArgument) DrawFirstFrameAndExit(words[1]);
    // Names are looked up one at a time: with a wrong second name, the first bench still runs and
    // prints.
    for (const std::string_view name : words) RunNamed(name);
    if (words.empty()) {
        for (const Bench& bench : kBenches) RunNamed(bench.name);
    }
    // The peak belongs to the whole process, so it covers every bench run so far, but not the
    // processes that the start bench launched.
    std::printf("peak_rss_mb %.0f\n", PeakResidentMegabytes());
}

}  // namespace
}  // namespace ringlets

int main(int count, char** arguments) {
    // Set before anything opens the audio device, and inherited by the processes that the start
    // bench launches.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // sounds are decoded and mixed, but not heard
    ringlets::PrepareHeap();
    try {
        ringlets::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ringlets-bench: %s\n", error.what());
        return 1;
    }
}
