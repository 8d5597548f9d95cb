/*
 * Plays the game by script, either once through with a log of every frame or for many rounds with
 * an eye on the heap. In `BenchRoad`, `Road` plays one stage after another; each `Play` empties
 * the frame log, so that frames are charged to the stage that ran them, and carries the worst
 * uncovered frame forward. The stages have to follow the order of the game, because each script
 * starts in the scene where the last one ended.
 */
#include "RoadBench.h"

#include <cstdio>

#include "FrameLog.h"
#include "Measure.h"
#include "drive/Driver.h"
#include "drive/Inspect.h"
#include "drive/Script.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

constexpr int kRounds = 50;
constexpr int kRoundsToFillGallery = 13;

constexpr const char* kChoose = "until scene Cover_Scene\ntap Play\nuntil scene Main_Scene\ntap Wall/Clown";
constexpr const char* kCut = "wait 1\ndrag 0.3,0.65 0.7,0.65 0.5\ntap Scissors\ndrag 0.2,0.7 0.8,0.7 0.5";
constexpr const char* kNextSlot = "drag 0.8,0.08 0.3,0.08 0.2\nwait 1";
constexpr const char* kConjure = "tap Hat\nwait 3.5\nexpect sound tools/puff";
constexpr const char* kGoToPhoto = "tap PhotoCorner\nuntil scene Photo_Scene";
constexpr const char* kShoot = "tap Pose\ntap Scenery\nwait 0.5\ntap Shutter\nuntil object Accept\nwait 1.5";
constexpr const char* kAccept = "tap Accept";
constexpr const char* kAdmire = "until scene Gallery_Scene\nwait 1";
constexpr const char* kReopen = "tap \"Upper/Line/Knot 1\"\nuntil object Accept\nwait 1.5";

DriverOptions AtTheTitle() {
    DriverOptions options{{.scene = "Cover_Scene"}};
    options.preferences["Tutorial"] = "1";
    return options;
}

/// The game, played in stages.
class Road {
public:
    Road() {
        TheAudio().OpenDevice();
        driver.Step();  // the first frame has a figure of its own
        log.Take();
    }

    /// Answers the stage's longest frame, covered or not.
    double Play(std::string_view stage, std::string_view script) {
        Script{script}.Play(driver);
        double longest = 0;
        for (const FrameLog::Frame& frame : log.Take()) {
            longest = std::max(longest, frame.milliseconds);
            // Covered frames count towards the stage's longest but not towards the worst: after a
            // worst of 12 ms, a covered frame of 15 ms changes only `longest`.
            if (frame.isCovered || frame.milliseconds <= worstFrame) continue;
            worstFrame = frame.milliseconds;
            worstStage = stage;
        }
        // An empty script merely settles the log. `LoadMakeover` relies on getting no drawing
        // here, or the first draw timed after it would find its textures ready.
        if (!script.empty()) TheRenderWorld().DrawOffScreen();  // so that the stage's textures are in memory
        return longest;
    }

    /// Answers the work of all frames from the scene's load until the character has its saved look.
    double LoadMakeover() {
        constexpr double kRestoreTime = 0.55;  // seconds
        driver.WaitUntil([] { return TheWorld().IsLoading(); }, "the makeover");
        // Charges the frames up to the start of the load to the choice and empties the log, so
        // that the sum below begins with the load.
        Play("choice", "");
        driver.Wait(kRestoreTime);
        double sum = 0;
        // These frames are taken past `Play`, so they never enter `worstFrame`.
        for (const FrameLog::Frame& frame : log.Take()) sum += frame.milliseconds;
        return sum;
    }

    double worstFrame = 0;  // milliseconds
    std::string worstStage;

private:
    // Declared before the log, so that the game is up when the log connects to its phases and the
    // log is destroyed first.
    Driver driver{AtTheTitle()};
    FrameLog log;
};

double TimeDrawing() {
    const Stopwatch stopwatch;
    TheRenderWorld().DrawOffScreen();
    return stopwatch.Milliseconds();
}

void PlayRound(Driver& driver) {
    for (const char* script :
         {kChoose, "until scene Game_Scene", kCut, kGoToPhoto, kShoot, kAccept, kAdmire}) {
        Script{script}.Play(driver);
        TheRenderWorld().DrawOffScreen();
    }
    // Sets off for the title, which `kChoose` waits for at the start of the next round.
    Script{"tap Back"}.Play(driver);
}

}  // namespace

void BenchRoad() {
    Road road;
    road.Play("title", "wait 1");
    road.Play("choice", kChoose);
    std::printf("makeover_load_ms %.1f\n", road.LoadMakeover());
    // Must follow `LoadMakeover` directly, since any drawing in between would take the first-time
    // cost out of this figure.
    std::printf("makeover_first_draw_ms %.1f\n", TimeDrawing());
    road.Play("cutting", Concat("until scene Game_Scene\n", kCut));
    while (!IsWithinReach("Hat")) road.Play("table", kNextSlot);
    road.Play("hat", kConjure);
    // The character is written as the photo scene loads; the picture and the index when the photo is kept.
    const double characterSave = road.Play("photo", kGoToPhoto);
    road.Play("shutter", kShoot);
    // Adds the longest frames of two stages, because the saving is split between them.
    std::printf("save_ms %.1f\n", characterSave + road.Play("accept", kAccept));
    road.Play("gallery", Concat(kAdmire, '\n', kReopen));
    std::printf("worst_frame_ms %.1f\nworst_frame_stage %s\n", road.worstFrame, road.worstStage.c_str());
}

void BenchMemory() {
    Driver driver{AtTheTitle()};
    TheAudio().OpenDevice();
    double heapWhenFull = 0;
    for (int round = 1; round <= kRounds; ++round) {
        PlayRound(driver);
        // Rounds count from 1, so this is read after 13 whole rounds, and the growth covers the 37
        // that remain.
        if (round == kRoundsToFillGallery) heapWhenFull = HeapMegabytes();
    }
    std::printf("heap_mb %.1f\nheap_growth_mb %.2f\n", HeapMegabytes(), HeapMegabytes() - heapWhenFull);
}

}  // namespace ringlets
