/*
 * Tests the script driver itself: that its commands can fail, that logged errors stop a script,
 * and that random play leaves the game running.
 */
#include "support/GameTest.h"

namespace ringlets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DriverTest = GameTest;

TEST_F(DriverTest, EveryCheckCanFailAndSaysWhere) {
    Load("Services");
    for (const std::string command :
         {"expect scene Other", "expect object Nobody", "expect no object Camera", "expect text Hello",
          "expect pref Version 0", "expect sound ui/press", "expect link market", "expect app org.example",
          "expect file nothing", "expect colour 0.5,0.5 ff00ff", "expect quit", "until scene Other",
          "tap Nobody", "up 3", "wait soon", "wait 1 2", "dance", "include missing.play", "load Nowhere"}) {
        EXPECT_THAT([&] { Play("# a comment\n" + command); },
                    ThrowsMessage<Error>(HasSubstr("script:2: " + command)));
    }
}

TEST_F(DriverTest, ALoggedErrorEndsTheScriptUnlessItIsAllowed) {
    LogError("the tent is on fire");
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<Error>(HasSubstr("the tent is on fire")));
    // The first error has already been thrown, so this one is new and tests the allowance alone.
    LogError("the tent is on fire");
    Play("allow error on fire\nwait 1");
}

TEST_F(DriverTest, TheMonkeyNeverQuitsTheGame) {
    Load("Services");
    TheApplication().RequestQuit();
    Play("monkey 20\nexpect no quit");
    // With no monkey after it, the same request must get through.
    TheApplication().RequestQuit();
    Play("until quit");
}

}  // namespace
}  // namespace ringlets
