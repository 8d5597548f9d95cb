/*
 * Feeds the driver random touches for a span of time and, when confined to a part of the screen,
 * brings the game back to the scene where it began. RunMonkey calls Monkey::DoSomething in a loop,
 * and each call draws one weighted antic. An antic that puts a finger down also lifts or cancels
 * it, so the next one starts with none down. Within a partial area, ComeBackTo runs after each
 * antic and once more at the end.
 */
#include "drive/Monkey.h"

#include "drive/Inspect.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

class Monkey {
public:
    Monkey(Driver& driver, Area area) : driver{driver}, area{area} {
        // The frame count sets apart several monkeys in one run, while the same seed at the same
        // frame gives the same draws: seed 2 at frame 100 gives 15938.
        random.Seed(driver.options.seed * 7919 + TheClock().FrameCount());
    }

    void DoSomething() {
        int roll = random.Range(0, 100);
        for (const auto& [percent, antic] : kAntics) {
            // Each share is subtracted until the roll drops below zero: 60 leaves 8 after Tap and
            // -17 after Scribble, so the monkey scribbles.
            if ((roll -= percent) < 0) return (this->*antic)();
        }
    }

private:
    Vec2 Anywhere() {
        return glm::mix(area.corner, area.oppositeCorner, Vec2{random.Value(), random.Value()});
    }
    double AMoment() { return random.Range(0.02f, 0.6f); }

    void Tap() { driver.Tap(Anywhere()); }
    void Rest() { driver.Wait(AMoment()); }
    // Within an area the monkey stays in its scene, and a back key would leave it.
    void Back() { area.IsWholeScreen() ? driver.Back() : Rest(); }

    void Wander(int finger) {
        const Vec2 goal = Anywhere();
        driver.Move(finger, goal, AMoment());
    }

    void Scribble() {
        driver.Down(0, Anywhere());
        for (int strokes = random.Range(1, 4); strokes > 0; --strokes) Wander(0);
        driver.Up(0);
    }

    void UseTwoFingers() {
        for (const int finger : {0, 1}) {
            driver.Down(finger, Anywhere());
            Wander(finger);
        }
        // Both fingers are down here. Either may lift first, and the other then moves alone before
        // it ends in a lift or a cancel.
        const int first = random.Range(0, 2);
        driver.Up(first);
        Wander(1 - first);
        random.Value() < 0.5f ? driver.Up(1 - first) : driver.Cancel(1 - first);
    }

    void PauseMidStroke() {
        driver.Down(0, Anywhere());
        Wander(0);
        // The pause comes and goes while the finger is still down, so the lift arrives after the
        // game has resumed.
        driver.SetPaused(true);
        driver.SetPaused(false);
        driver.Up(0);
    }

    // The shares add up to 100, so that a roll from 0 to 99 lands on an antic; a new one has to
    // take its share from the others.
    static constexpr std::pair<int, void (Monkey::*)()> kAntics[] = {
        {52, &Monkey::Tap}, {25, &Monkey::Scribble},      {10, &Monkey::UseTwoFingers},
        {9, &Monkey::Rest}, {2, &Monkey::PauseMidStroke}, {2, &Monkey::Back}};

    Driver& driver;
    Area area;
    RandomGenerator random;
};

constexpr double kLastTouchEffects = 8;  // seconds for the last touch to start what it starts
constexpr double kFrame = 1.0 / 60;      // seconds

bool IsAway(const std::string& home) {
    return TheWorld().ActiveSceneName() != home || IsInTransition();
}

/// A touch within the area can still lead on, to the photo for one; the back key comes home from there.
void ComeBackTo(const std::string& home, Driver& driver) {
    if (!IsAway(home)) return;
    driver.WaitUntil([] { return !IsInTransition(); }, "the end of the transition");
    // The transition may have been the one that leads home, and the back key would then leave the
    // scene again.
    if (TheWorld().ActiveSceneName() == home) return;
    driver.Back();
    driver.WaitUntil([&] { return !IsAway(home); }, "the back key to lead home");
}

}  // namespace

Area Area::WholeScreen() {
    return {{0, 0}, Vec2{TheScreen().Size()}};
}

bool Area::IsWholeScreen() const {
    const Area screen = WholeScreen();
    // The comparison is exact: an area one pixel short counts as a part, where Back only rests.
    return corner == screen.corner && oppositeCorner == screen.oppositeCorner;
}

void RunMonkey(Driver& driver, double seconds, Area area) {
    if (driver.HasQuit()) throw Error{"the game has quit"};
    driver.refusesQuit = true;
    // The script may have left the game paused.
    driver.SetPaused(false);
    Monkey monkey{driver, area};
    const std::string home = TheWorld().ActiveSceneName();
    for (const double end = TheClock().RealTime() + seconds; TheClock().RealTime() < end;) {
        monkey.DoSomething();
        if (!area.IsWholeScreen()) ComeBackTo(home, driver);
    }
    if (!area.IsWholeScreen()) {
        // The last touch may still be about to change the scene, so about 480 frames are stepped,
        // fewer if the change shows earlier.
        for (double waited = 0; waited < kLastTouchEffects && !IsAway(home); waited += kFrame) driver.Step();
        ComeBackTo(home, driver);
    }
    driver.refusesQuit = false;
}

}  // namespace ringlets
