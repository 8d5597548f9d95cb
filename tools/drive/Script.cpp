/*
 * Runs a script line by line. Script::Play makes Words of each line, handles `include` and
 * `repeat` itself and passes other commands to RunCommand, which matches the leading words and
 * calls the driver or a helper. Arguments are taken from the left, so the order of the calls is
 * the syntax of a command, and words left over are an error. `expect`, `until` and `repeat` share
 * TakeCondition, which takes its words at once but returns a test to be run later, as often as
 * needed.
 */
#include "drive/Script.h"

#include <iostream>
#include <iterator>

#include "drive/Inspect.h"
#include "drive/Look.h"
#include "drive/Monkey.h"
#include "drive/Words.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

// The outermost script has depth 0, so 16 levels may nest below it and the next one throws.
constexpr int kDeepestInclude = 16;
// The condition is tested once more after the twentieth time, and only then does Repeat give up.
constexpr int kMostRepeats = 20;

/// "rrggbb", in hexadecimal: a # would begin a comment.
Color TakeColour(Words& words) {
    const std::string text = words.Next();
    const auto colour = text.size() == 6 ? Color::FromHex("#" + text) : std::nullopt;
    if (!colour) throw Error{Concat("\"", text, "\" is no colour; write it rrggbb")};
    return *colour;
}

/// Something that `expect` checks and `until` waits for, with or without `no` before it.
using Condition = std::function<bool()>;

// Words are taken here, but the test itself runs when the closure is called, so a malformed
// condition fails before any waiting starts. The closures own their texts, since the line's words
// are gone by then; the driver is held by reference and must outlive them.
Condition TakeCondition(Words& words, Driver& driver) {
    // The rest of the line is a condition of its own, so "no scene Menu" takes `scene Menu` and
    // inverts its result.
    if (words.Take("no")) return std::not_fn(TakeCondition(words, driver));
    if (words.Take("quit")) return [&driver] { return driver.HasQuit(); };
    if (words.Take("scene")) return [name = words.Next()] { return TheWorld().ActiveSceneName() == name; };
    if (words.Take("object")) return [name = words.RestAsText()] { return FindByPath(name) != nullptr; };
    if (words.Take("reachable")) return [name = words.RestAsText()] { return IsWithinReach(name); };
    if (words.Take("text")) return [text = words.RestAsText()] { return IsTextShown(text); };
    if (words.Take("sound")) return [&driver, event = words.RestAsText()] { return driver.TakeSound(event); };
    if (words.Take("look")) return [file = words.Next()] { return HasLook(file); };
    if (words.Take("file"))
        return [name = words.Next()] { return Files::Exists(Path{TheFiles().DataFolder()} / name); };
    if (words.Take("link")) {
        return [&driver, text = words.Next()] {
            return std::ranges::any_of(driver.OpenedLinks(),
                                       [&](const auto& url) { return Contains(url, text); });
        };
    }
    if (words.Take("app"))
        return [&driver, package = words.Next()] {
            return std::ranges::count(driver.OpenedApps(), package) > 0;
        };
    if (words.Take("colour")) {
        std::string place = words.Next();
        return [place = std::move(place), colour = TakeColour(words)] {
            // The place is looked up anew at each test, so an object that moves is followed; the
            // colour was parsed once, above.
            return IsColourShown(Locate(place), colour);
        };
    }
    if (words.Take("pref")) {
        const std::string key = words.Next();
        // A key alone asks whether it is set at all; with more words, they are joined and must
        // equal the described value.
        if (words.IsEmpty()) return [key] { return ThePreferences().HasKey(key); };
        return [key, value = words.RestAsText()] { return ThePreferences().Describe(key) == value; };
    }
    throw Error{Concat("\"", words.Next(), "\" is nothing that can be expected")};
}

void Expect(Words& words, Driver& driver) {
    std::string found = "the scene is " + TheWorld().ActiveSceneName();
    // Looks ahead in a copy, because TakeCondition still needs the whole line.
    if (Words ahead = words; ahead.Take("pref"))
        found = "it is " + ThePreferences().Describe(ahead.Next()).value_or("not set");
    if (!TakeCondition(words, driver)()) throw Error{"not so; " + found};
}

void WaitFor(Words& words, Driver& driver) {
    // Each test takes from its own temporary copy, so the line stays whole for TakeCondition. A
    // condition that starts with `no` matches neither, and is waited for whether or not a
    // transition is running.
    const bool needsClearView = Words{words}.Take("scene") || Words{words}.Take("object");
    const Condition holds = TakeCondition(words, driver);
    // During a transition the condition is not even evaluated when a clear view is needed.
    driver.WaitUntil([&] { return !(needsClearView && IsInTransition()) && holds(); },
                     "it, with no transition in the way");
}

void Restart(Words& words, Driver& driver) {
    CommandLine commandLine;
    driver.options.AddTo(commandLine);
    // The words are parsed into the driver's own options, so this has to come before the restart.
    // Rest also empties the line, which keeps Play from finding a surplus.
    commandLine.Parse(words.Rest());
    driver.Restart();
    driver.Step();
}

int Finger(Words& words) {
    return ToInt(static_cast<float>(words.NextNumber()));
}
Vec2 At(Words& words) {
    return Locate(words.Next());
}

void PlayMonkey(Words& words, Driver& driver) {
    const double seconds = words.NextNumber();
    if (!words.Take("within")) return RunMonkey(driver, seconds);
    // Both corners are turned into pixels before the play begins, so an area given by objects'
    // names stays where it is even if they move.
    const Vec2 corner = At(words);
    RunMonkey(driver, seconds, {corner, At(words)});
}

/// Calls a member of the driver. The braces make the arguments be taken from left to right.
template <class... Params, class... Takers>
void Call(Driver& driver, void (Driver::*member)(Params...), Words& words, Takers... take) {
    // std::invoke lets free functions such as At stand beside members such as Words::NextNumber.
    // For `hold`, At takes the place and NextNumber then takes the seconds.
    std::apply(member, std::tuple<Driver&, Params...>{driver, std::invoke(take, words)...});
}

void RunCommand(Words& words, Driver& driver) {
    const auto seconds = &Words::NextNumber;
    if (words.Take("wait")) return driver.Wait(words.NextNumber());
    if (words.Take("until")) return WaitFor(words, driver);
    if (words.Take("expect")) return Expect(words, driver);
    if (words.Take("tap")) return driver.Tap(At(words));
    if (words.Take("hold")) return Call(driver, &Driver::Hold, words, At, seconds);
    if (words.Take("drag")) return Call(driver, &Driver::Drag, words, At, At, seconds);
    if (words.Take("down")) return Call(driver, &Driver::Down, words, Finger, At);
    if (words.Take("move")) return Call(driver, &Driver::Move, words, Finger, At, seconds);
    if (words.Take("up")) return driver.Up(Finger(words));
    if (words.Take("cancel")) return driver.Cancel(Finger(words));
    if (words.Take("vanish")) return driver.Vanish(Finger(words));
    if (words.Take("back")) return driver.Back();
    if (words.Take("type")) return driver.Type(words.RestAsText());
    if (words.Take("pause")) return driver.SetPaused(true);
    if (words.Take("resume")) return driver.SetPaused(false);
    if (words.Take("load")) return driver.Load(words.Next());
    if (words.Take("restart")) return Restart(words, driver);
    if (words.Take("shot")) return SaveScreenshot(words.Next());
    if (words.Take("tree")) return SaveTree(words.Next());
    if (words.Take("look")) return SaveLook(words.Next());
    if (words.Take("allow error")) return driver.AllowError(words.RestAsText());
    if (words.Take("monkey")) return PlayMonkey(words, driver);
    throw Error{"unknown command"};
}

/// `options` has been read already, and `allow error` must come before the first frame to cover it.
bool NeedsScene(Words words) {
    // The words come by value, so these tries take nothing from the line that Play goes on to
    // read. An `include` needs no scene yet, as the lines of its script are asked in their turn.
    return !words.IsEmpty() && !words.Take("options") && !words.Take("allow") && !words.Take("include");
}

}  // namespace

Script::Script(std::string_view text, Path file) : lines{Split(text, '\n')}, file{std::move(file)} {}

Script Script::FromFile(const Path& file) {
    // The name "stdin" has no folder, so an `include` from there starts at the working directory.
    if (file == "-") return Script{std::string{std::istreambuf_iterator<char>{std::cin}, {}}, "stdin"};
    const auto text = Files::ReadText(file);
    if (!text) throw Error{"cannot read " + file.string()};
    return Script{*text, file};
}

std::vector<std::string> Script::OwnOptions() const {
    for (const std::string& line : lines) {
        // Blank lines and comments are passed over; the first line with words decides, and a later
        // `options` is not read.
        if (Words words{line}; !words.IsEmpty())
            return words.Take("options") ? words.Rest() : std::vector<std::string>{};
    }
    return {};
}

Script Script::TakeStep(Words& words) const {
    Script step = FromFile(file.parent_path() / words.Next());
    // Arguments end with the line or at `until`, which is taken here so that the condition comes
    // next for Repeat. In "repeat next.txt Hat until text Done", $1 becomes Hat.
    for (int number = 1; !words.IsEmpty() && !words.Take("until"); ++number) {
        const std::string argument = words.Next();
        // The text is replaced before the line is split into words, so an argument with spaces
        // becomes several words unless the step's line puts quotation marks around $1.
        for (std::string& line : step.lines) line = ReplaceAll(line, Concat("$", number), argument);
    }
    return step;
}

void Script::Repeat(Words& words, Driver& driver, int includeDepth) const {
    const Script step = TakeStep(words);
    const Condition holds = TakeCondition(words, driver);
    // The test comes first, so a condition that already holds means that the step is not played at
    // all.
    for (int count = 0; !holds(); ++count) {
        if (count == kMostRepeats) throw Error{Concat("not so after ", kMostRepeats, " times")};
        step.Play(driver, includeDepth + 1);
    }
}

void Script::Play(Driver& driver, int includeDepth) const {
    if (includeDepth > kDeepestInclude) throw Error{"scripts include each other in a circle"};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        try {
            Words words{lines[index]};
            // While the first scene is still loading and none is active, a frame is stepped before
            // a command that may need one.
            if (NeedsScene(words) && TheWorld().ActiveSceneName().empty() && TheWorld().IsLoading())
                driver.Step();
            // Skips the surplus check below too, as the words after `options` are not taken here.
            // An included script's `options` line therefore changes nothing.
            if (words.IsEmpty() || words.Take("options")) continue;
            if (words.Take("include")) {
                TakeStep(words).Play(driver, includeDepth + 1);
            } else if (words.Take("repeat")) {
                Repeat(words, driver, includeDepth);
            } else {
                RunCommand(words, driver);
            }
            // The command has already run when a surplus word is found.
            if (!words.IsEmpty()) throw Error{Concat("\"", words.Next(), "\" is one argument too many")};
        } catch (const std::exception& error) {
            // An error in an included script passes through here once for each level, so the
            // message leads from the outer script's line to the inner one. Lines are numbered from
            // 1.
            throw Error{Concat(file.string(), ":", index + 1, ": ", Trim(lines[index]), ": ", error.what())};
        }
    }
}

}  // namespace ringlets
