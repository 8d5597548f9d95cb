/*
 * Runs the game frame by frame for scripts and benches. `Boot` builds the game, applies the
 * options, connects the listeners and starts the scene; after that, game time passes only through
 * `StepOnce`, which also deals with requests to quit and throws logged errors. Gestures are sent
 * to the input and followed by steps, while `fingers` records which ones are down, so that
 * impossible sequences are refused. The list of errors and the place reached in it outlive a
 * restart.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/DataFolders.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/Android.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

constexpr double kTapTime = 0.1;  // seconds
constexpr int kFirstFinger = 0;
constexpr int kFramesAfterLift = 2;  // one that reports the end, and one without the finger

int FramesIn(double seconds) {
    // The half makes the conversion round to the nearest frame: 0.11 s is 6.6 frames, 7.1 with the
    // half, and so 7.
    return ToInt(static_cast<float>(seconds / Driver::kFrameTime + 0.5));
}

// The callback keeps a reference, so the map must outlive it. Only the first `=` splits, so
// `a=b=c` gives the key `a` the value `b=c`, and a repeated key takes the last value.
CommandLine::Apply PairInto(std::map<std::string, std::string>& pairs) {
    return [&pairs](const std::string& pair) {
        const std::size_t sign = pair.find('=');
        if (sign == std::string::npos) throw Error{Concat("\"", pair, "\" is not KEY=VALUE")};
        pairs[pair.substr(0, sign)] = pair.substr(sign + 1);
    };
}

/// The value's look decides its type: 3, 0.5, or else a text.
void SetPreference(const std::string& key, const std::string& value) {
    const auto number = ParseJson(value);
    // Integers are tested first because they count as numbers too: `1` is stored as an int and
    // `1.0` as a float. JSON that is no number, such as `true`, stays text.
    if (number && number->is_number_integer()) return ThePreferences().SetInt(key, AsInt(*number));
    if (number && number->is_number()) return ThePreferences().SetFloat(key, AsFloat(*number));
    ThePreferences().SetString(key, value);
}

}  // namespace

// The callbacks write into this object, so it must stay where it is until the command line has
// been parsed.
void DriverOptions::AddTo(CommandLine& commandLine) {
    LaunchOptions::AddTo(commandLine);
    commandLine.AddOption(
        "--seed", "N", "the seed of the game's and the monkey's random numbers (1)",
        [this](const std::string& value) { seed = ToInt(static_cast<float>(ParseNumber(value))); });
    commandLine.AddOption("--pref", "KEY=VALUE", "set a preference before the start", PairInto(preferences));
    commandLine.AddOption("--set", "KEY=VALUE", "set one of the settings", PairInto(settings));
    commandLine.AddOption("--installed", "PACKAGE", "give the device this app, which the game may open",
                          [this](const std::string& package) { installedApps.insert(package); });
    commandLine.AddOption("--language", "NAME", "the device's language (English)",
                          [this](const std::string& value) { language = value; });
    commandLine.AddSwitch("--realtime", "take 1/60 s for each frame", isRealtime);
}

Driver::Driver(DriverOptions chosen) : options{std::move(chosen)} {
    // Written back into the options, so that a restart finds the same folder and with it the saved
    // data.
    if (options.dataFolder.empty()) options.dataFolder = freshFolder.Location();
    Boot();
}

void Driver::Boot() {
    game.emplace(options);
    TheData().Add(ProgramFolder() / "test-data");
    TheRandom().Seed(options.seed);
    TheAppInfo().systemLanguage = options.language;
    TheAndroid().device.installedPackages = options.installedApps;
    // The exchange empties the map, so that the `Boot` of a restart does not overwrite what the
    // game has saved since.
    for (const auto& [key, value] : std::exchange(options.preferences, {})) SetPreference(key, value);
    for (const auto& [key, value] : std::exchange(options.settings, {})) TheSettings().Set(key, value);
    Listen();
    // The scene starts last, when the seed, preferences and listeners are in place.
    if (!options.scene.empty()) game->Start(options.scene);
}

void Driver::Listen() {
    TheLog().Written.Connect(this, &Driver::OnLogEntry);
    TheWorld().SceneLoaded.Connect(this, [this](const std::string& scene) { report("scene " + scene); });
    TheAudio().Started.Connect(this, [this](const std::string& event) { startedSounds.insert(event); });
    TheLinks().opener = [this](const std::string& url) {
        openedLinks.push_back(url);
        report("open " + url);
    };
    TheAndroid().appOpener = [this](const std::string& package) {
        openedApps.push_back(package);
        report("open app " + package);
    };
}

void Driver::Load(const std::string& scene) {
    game->Start(scene);
    Step();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

void Driver::StepOnce() {
    // Taken before the step, so that the game's own work counts towards the 1/60 s and only the
    // rest is slept.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>{kFrameTime};
    game->Step(kFrameTime);
    // Comes before the check below, so that a refused request is neither reported nor carried out.
    if (refusesQuit) TheApplication().CancelQuitRequest();
    if (TheApplication().IsQuitRequested() && !HasQuit()) {
        report("quit");
        game->Quit();
    }
    // Comes after the quit, so that errors logged while quitting are thrown as well.
    ThrowOnNewError();
    // A server answers in real time, so the game's time-outs must not run ahead of it.
    if (options.isRealtime || IsHttpBusy()) std::this_thread::sleep_until(end);
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    // The condition is tested before the first step, so one that already holds costs no frame. A
    // patience of 3 frames means three steps and four tests.
    for (int frames = FramesIn(patience); !condition(); --frames) {
        if (frames <= 0)
            throw Error{Concat("waited ", patience, " s in ", TheWorld().ActiveSceneName(), " for ", what)};
        StepOnce();
    }
}

Vec2& Driver::PositionOf(int finger) {
    if (!fingers.contains(finger)) throw Error{Concat("finger ", finger, " is not down")};
    return fingers[finger];
}

void Driver::Down(int finger, Vec2 position) {
    if (HasQuit()) throw Error{"the game has quit"};
    // `emplace` leaves an existing entry alone, so a second press fails before it reaches the
    // game.
    if (!fingers.emplace(finger, position).second) throw Error{Concat("finger ", finger, " is down already")};
    TheInput().FingerDown(finger, position);
    Step();
}

void Driver::Move(int finger, Vec2 position, double seconds) {
    const Vec2 from = std::exchange(PositionOf(finger), position);
    // At least one frame, so that a move of no duration still arrives.
    const int frames = std::max(FramesIn(seconds), 1);
    // Counting from 1 leaves out the old position and ends exactly on the new one: from 0 to 12 in
    // 3 frames gives 4, 8 and 12.
    for (int frame = 1; frame <= frames; ++frame) {
        TheInput().FingerMove(finger,
                              Lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::Forget(int finger) {
    // Called only for its check, which throws if the finger is not down.
    PositionOf(finger);
    fingers.erase(finger);
}

void Driver::Up(int finger) {
    Forget(finger);
    TheInput().FingerUp(finger);
    Step(kFramesAfterLift);
}

void Driver::Cancel(int finger) {
    // No frame runs between the cancel and the lift, so the game meets both in the same step.
    TheInput().FingerCancel(finger);
    Up(finger);
}

void Driver::Vanish(int finger) {
    Forget(finger);
    TheInput().FingerVanish(finger);
    Step();
}

void Driver::Tap(Vec2 position) {
    Hold(position, kTapTime);
}

void Driver::Hold(Vec2 position, double seconds) {
    // A drag that stays put, so the game still gets a move in each frame of the hold.
    Drag(position, position, seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(kFirstFinger, from);
    Move(kFirstFinger, to, seconds);
    Up(kFirstFinger);
}

void Driver::Back() {
    TheInput().KeyDown(KeyCode::Escape);
    // The frame in between lets the game see the key down before it is released.
    Step();
    TheInput().KeyUp(KeyCode::Escape);
    Step();
}

void Driver::Type(std::string_view text) {
    TheInput().Type(text);
    Step();
}

void Driver::SetPaused(bool paused) {
    TheApplication().SetFocused(!paused);
    game->SetPaused(paused);
    Step();
}

void Driver::Quit() {
    game->Quit();
    ThrowOnNewError();
}

void Driver::Restart() {
    // Throws if an error is still unreported, and then nothing is restarted.
    Quit();
    // Settings and time are copied before the game is destroyed, and put back once `Boot` has made
    // a new one.
    const Settings settings = TheSettings();
    const double unixTime = TheClock().UnixTime();
    game.reset();
    // The new game knows of no fingers, so old entries would block the next `Down`.
    fingers.clear();
    Boot();
    TheSettings() = settings;
    // Stepped time can outrun real time. Taking the later of the two keeps the game from waking up
    // in its own past.
    TheClock().SetUnixTime(std::max(unixTime, TheClock().UnixTime()));
}

bool Driver::TakeSound(const std::string& event) {
    // The set holds names, so several starts since the last call count as one.
    return startedSounds.erase(event) > 0;
}

void Driver::OnLogEntry(const LogEntry& entry) {
    if (entry.IsFailure()) errors.push_back(entry.text);
}

void Driver::ThrowOnNewError() {
    while (checkedErrors < errors.size()) {
        // The place moves on before the throw, so a caller that catches the error does not get it
        // again at the next step.
        const std::string& error = errors[checkedErrors++];
        const auto isAllowed = [&](const std::string& text) { return Contains(error, text); };
        if (std::ranges::none_of(allowedErrors, isAllowed)) throw Error{"the game logged an error: " + error};
    }
}

}  // namespace ringlets
