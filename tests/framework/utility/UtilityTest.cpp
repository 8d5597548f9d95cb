/*
 * Checks the general helpers: number codes, weighted draws, the connectivity probe, moves between
 * objects, slow motion and the log. The numeric cases call plain functions, while the moves and
 * slow motion run frame by frame through the TimeManager, so their results depend on how many
 * frames are stepped.
 */
#include "framework/utility/Utility.h"

#include "engine/platform/Settings.h"
#include "framework/utility/Network.h"
#include "framework/utility/OLog.h"
#include "framework/utility/OrluxExtensions.h"
#include "framework/utility/TimeManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ringlets {

namespace {

using UtilityTest = GameTest;

TEST_F(UtilityTest, DecimalsSurviveTheirCode) {
    EXPECT_EQ(Utility::EncodeDouble(3.25), 8517);
    for (const double value : {0.0, 7.0, 0.07, 0.57, 40.95, 0.0004095}) {
        // Compares exactly on purpose, since values such as 0.07 have no exact binary form and
        // would reveal a rounding slip.
        EXPECT_EQ(Utility::DecodeDouble(Utility::EncodeDouble(value)), value);
    }
    EXPECT_EQ(Utility::DecodeDouble(Utility::EncodeDouble(std::nan(""))), 0);
}

TEST_F(UtilityTest, OnlyPositiveWeightsAreDrawn) {
    std::set<int> drawn;
    // Indices 1 and 3 have equal weights, so the chance that 50 draws miss one of them is
    // negligible.
    for (int i = 0; i < 50; ++i)
        drawn.insert(Utility::GetRandomWeightedIndex(std::array{0.0f, 2.0f, -1.0f, 2.0f}));
    EXPECT_EQ(drawn, (std::set{1, 3}));
    // With no positive weight the answer is -1, and an infinite weight beats the finite ones.
    EXPECT_EQ(Utility::GetRandomWeightedIndex(std::array{0.0f, 0.0f}), -1);
    EXPECT_EQ(Utility::GetRandomWeightedIndex(std::array{1.0f, INFINITY, 5.0f}), 1);
}

TEST_F(UtilityTest, AnyAnswerOfTheProbeMeansOnlineAndNoAddressOffline) {
    const Task<bool> unset = Network::CheckInternetConnectionAsync();
    // With no probe address set, the task is finished at once and needs no waiting.
    ASSERT_TRUE(unset.IsDone());
    EXPECT_FALSE(unset.Result());

    LoopbackServer server;
    // No page is set up for this path, because any answer proves the connection, even an error.
    TheSettings().Set("connectivityProbeUrl", server.Url() + "/nothing-here");
    EXPECT_TRUE(Await(Network::CheckInternetConnectionAsync()));
}

TEST_F(UtilityTest, AMoveFollowsItsTargetAndOutlivesNeitherObject) {
    const auto host = TimeManager::Instance();
    const auto moved = CreateObject("Moved"), target = CreateObject("Target");
    host->Start(OrluxExtensions::MoveThisObjectToAnother(moved, target, 0.5f));
    // The target moves after the routine has started, so arriving there shows that its position is
    // read along the way.
    target->SetPosition({4, 2, 0});
    Wait(0.6);
    EXPECT_EQ(moved->Position(), target->Position());

    const RoutineHandle following = host->Start(OrluxExtensions::MoveThisObjectToAnother(moved, target, 5));
    target->SetPosition({0, 0, 0});
    Step(3);
    // Destroying the target must end the routine and leave the moved object where it was.
    Destroy(target);
    Step();
    const Vec3 left = moved->Position();
    Step(3);
    EXPECT_FALSE(following);
    EXPECT_EQ(moved->Position(), left);

    const auto next = CreateObject("Next");
    const RoutineHandle moving = host->Start(OrluxExtensions::MoveThisObjectToAnother(moved, next, 5));
    Destroy(moved);
    Step(3);
    EXPECT_FALSE(moving);
}

TEST_F(UtilityTest, SlowMotionHoldsAndThenRampsBack) {
    TimeManager::Instance()->TimeLapse(2, 0.5f, 4);
    // At 60 frames a second this is 1.9 s, still inside the 2 s hold. The next check falls at 3 s,
    // halfway up the ramp from 0.5 to 1, and the last just after 4 s.
    Step(114);
    EXPECT_EQ(TheClock().timeScale, 0.5f);
    Step(66);
    EXPECT_NEAR(TheClock().timeScale, 0.75f, 0.02f);
    Step(70);
    EXPECT_EQ(TheClock().timeScale, 1);
    EXPECT_EQ(TheClock().fixedDeltaTime, 0.02f);
}

TEST_F(UtilityTest, TheLogKeepsItsLastFiftyMessages) {
    OLog log;
    log.StartReceiveLogs();
    for (int i = 1; i <= 51; ++i) OLog::write(Concat(i));
    EXPECT_EQ(log.GetLogs().size(), 50u);
    // The 51st message pushes out the first, so the oldest one left is "2".
    EXPECT_EQ(log.GetLogs().front().ToString(false), "[Log] <1> 2\n");
    EXPECT_FALSE(log.NewMessagesAvailable());
}

}  // namespace

}  // namespace ringlets
