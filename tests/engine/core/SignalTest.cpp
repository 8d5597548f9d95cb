/*
 * Tests one signal with several listeners over three rounds, during which listeners are added,
 * destroyed and disconnected. `heard` records the calls in order and `logged` the errors that
 * listeners threw.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Application.h"

namespace ringlets {
namespace {

using testing::ElementsAre;

struct Listener final : Object {};

TEST(SignalTest, RaisesToTheListenersOfThatMomentAndSkipsTheDeadAndTheFailing) {
    Application app;
    std::vector<std::string> heard, logged;
    TheLog().Written.Connect(&app, [&](const LogEntry& entry) { logged.push_back(entry.text); });
    auto first = std::make_unique<Listener>(), failing = std::make_unique<Listener>(),
         doomed = std::make_unique<Listener>(), late = std::make_unique<Listener>();

    Signal<int> signal;
    signal.Connect(first.get(), [&](int round) {
        heard.push_back(Concat("first ", round));
        // Without this return, `late` would be connected once more in round 2 and heard twice in
        // round 3.
        if (round > 1) return;
        signal.Connect(late.get(), [&](int lateRound) { heard.push_back(Concat("late ", lateRound)); });
        doomed.reset();
    });
    signal.Connect(failing.get(), [](int) { throw Error{"failed"}; });
    signal.Connect(doomed.get(), [&](int round) { heard.push_back(Concat("doomed ", round)); });

    signal.Raise(1);
    signal.Raise(2);
    signal.Disconnect(first.get());
    signal.Raise(3);
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "late 2", "late 3"));
    // The failing listener throws in all three rounds, yet stays connected and does not keep
    // "late" from being called after it.
    EXPECT_THAT(logged, ElementsAre("failed", "failed", "failed"));
}

}  // namespace
}  // namespace ringlets
