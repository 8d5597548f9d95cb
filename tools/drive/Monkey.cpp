#include "drive/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"

namespace ringlets {

namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver{driver} {
        random.Seed(driver.options.seed * 7919 + TheClock().FrameCount());
    }

    void DoSomething() {
        int roll = random.Range(0, 100);
        for (const auto& [percent, antic] : kAntics) {
            if ((roll -= percent) < 0) return (this->*antic)();
        }
    }

private:
    Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Vec2{TheScreen().Size()}; }
    double AMoment() { return random.Range(0.02f, 0.6f); }

    void Tap() { driver.Tap(Anywhere()); }
    void Rest() { driver.Wait(AMoment()); }
    void Back() { driver.Back(); }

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
        const int first = random.Range(0, 2);
        driver.Up(first);
        Wander(1 - first);
        random.Value() < 0.5f ? driver.Up(1 - first) : driver.Cancel(1 - first);
    }

    void PauseMidStroke() {
        driver.Down(0, Anywhere());
        Wander(0);
        driver.SetPaused(true);
        driver.SetPaused(false);
        driver.Up(0);
    }

    static constexpr std::pair<int, void (Monkey::*)()> kAntics[] = {
        {52, &Monkey::Tap}, {25, &Monkey::Scribble},      {10, &Monkey::UseTwoFingers},
        {9, &Monkey::Rest}, {2, &Monkey::PauseMidStroke}, {2, &Monkey::Back}};

    Driver& driver;
    RandomGenerator random;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    if (driver.HasQuit()) throw Error{"the game has quit"};
    driver.refusesQuit = true;
    driver.SetPaused(false);
    Monkey monkey{driver};
    for (const double end = TheClock().RealTime() + seconds; TheClock().RealTime() < end;)
        monkey.DoSomething();
    driver.refusesQuit = false;
}

}  // namespace ringlets
