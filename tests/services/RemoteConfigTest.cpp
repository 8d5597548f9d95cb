/*
 * Checks how remote settings are signed in for, fetched, validated, cached and read back through
 * RemoteValue. Tests on OnlineTest talk to a loopback server, while those on plain GameTest have
 * no such addresses and see only defaults and the cache file. The last test leaves the game out
 * and feeds texts straight to the parameter kinds.
 */
#include "engine/platform/Http.h"
#include "services/OnlineTest.h"
#include "services/remote_config/RemoteParameterKinds.h"
#include "services/remote_config/SerializableAnimationCurve.h"

namespace ringlets {
namespace {

using RemoteConfigTest = OnlineTest;
using DefaultServicesTest = GameTest;

TEST_F(DefaultServicesTest, WithNoSettingsNothingConnectsAndNothingWaits) {
    Load("Services");
    const Task<bool> fetched = RemoteConfigurationManger::HasFetchedOnline();
    // The task is complete as soon as it is returned, so callers that await it lose no time.
    ASSERT_TRUE(fetched.IsDone());
    EXPECT_FALSE(fetched.Result());
    EXPECT_FALSE(IsHttpBusy());
    EXPECT_EQ(RemoteValue<int>("interval_vote_key"), 30);
}

TEST_F(RemoteConfigTest, FetchedValuesAreValidatedCachedAndUsedOffline) {
    // Expected in turn: 250 is limited to 100, "soon" and "maybe" leave the defaults 30 and true,
    // 7.0 passes as the integer 7, and the unknown name is ignored.
    ServeSettings(R"({"plus_UI_active": true, "analytics_perc_event": 250, "interval_vote_key": "soon",
                      "analytics_firebase_event": "maybe", "interval_close_key": 7.0, "unknown": 1})");
    const auto expectFetched = [] {
        EXPECT_TRUE(RemoteValue<bool>("plus_UI_active"));
        EXPECT_EQ(RemoteValue<int>("analytics_perc_event"), 100);
        EXPECT_EQ(RemoteValue<int>("interval_vote_key"), 30);
        EXPECT_TRUE(RemoteValue<bool>("analytics_firebase_event"));
        EXPECT_EQ(RemoteValue<int>("interval_close_key"), 7);
    };
    ASSERT_TRUE(Boot());
    expectFetched();
    EXPECT_EQ(server.Requests("/sign-in").size(), 1u);
    auto request = server.Requests("/settings").at(0);
    EXPECT_EQ(request.headers["authorization"], "Bearer token-1");
    EXPECT_EQ(Member(*ParseJson(request.body), "playerId"), "player-1");

    // Boot now reports that nothing was fetched, yet the same values hold, so they come from the
    // cache.
    SetOnline(false);
    EXPECT_FALSE(Reboot());
    expectFetched();
}

TEST_F(RemoteConfigTest, ComingBackFetchesAgainAndOnlyRealSettingsReplaceTheCache) {
    ServeSettings(R"({"interval_close_key": 7})");
    ASSERT_TRUE(Boot());
    const auto comeBack = [&] {
        // Counted before the pause, so that the wait below ends only with a new fetch and not with
        // an earlier one.
        const std::size_t fetches = server.Requests("/settings").size();
        Play("pause\nresume");
        WaitUntil([&] { return server.Requests("/settings").size() > fetches && !IsHttpBusy(); });
        return RemoteValue<int>("interval_close_key");
    };
    // An error status, a text that is not JSON, settings that are not an object, and a dropped
    // connection: none may disturb the cached 7.
    for (const auto& [body, status] : {LoopbackServer::Reply{"{}", 500},
                                       {"<html>"},
                                       {R"({"configs": {"settings": 3}})"},
                                       {"", LoopbackServer::kHangUp}}) {
        server.Serve("/settings", body, status);
        EXPECT_EQ(comeBack(), 7) << body;
    }
    // An empty object is a valid answer, so it does replace the cache and the value returns to its
    // default of 3.
    ServeSettings("{}");
    EXPECT_EQ(comeBack(), 3);
}

TEST_F(RemoteConfigTest, ARefusedSignInGivesUpAfterFourSecondsAndIsTriedAgain) {
    server.Serve("/sign-in/anonymous", "", 403);
    EXPECT_FALSE(Boot());
    EXPECT_NEAR(TheClock().RealTime(), 4.5, 0.5);
    EXPECT_THAT(server.Requests("/settings"), testing::IsEmpty());

    // This reply has no access token, and the fetch succeeds all the same.
    server.Serve("/sign-in/anonymous", R"({"playerId": "late"})");
    Play("pause\nresume");
    EXPECT_TRUE(Await(RemoteConfigurationManger::HasFetchedOnline()));
}

TEST_F(DefaultServicesTest, ADamagedCacheIsRebuiltAndAnOldOneCompleted) {
    const auto scramble = RemoteConfigParameters::XorEncryptDecrypt;
    // Applying the same XOR twice gives the text back, also for characters outside the 16-bit
    // range.
    EXPECT_EQ(scramble(scramble("aé語🎪")), "aé語🎪");
    EXPECT_EQ(scramble("a"), "\u02c6");
    TheSettings().Set("remoteConfigCacheScramble", "0001");
    // "a" is hexadecimal 61, and 61 XOR 1 is 60, the backtick.
    EXPECT_EQ(scramble("a"), "`");
    // With ffff, U+2000 would become U+DFFF, a lone surrogate that UTF-8 cannot carry.
    TheSettings().Set("remoteConfigCacheScramble", "ffff");
    EXPECT_EQ(scramble("a"), "\u02c6") << "a scramble that breaks surrogates is refused";
    TheSettings().Set("remoteConfigCacheScramble", "");
    // Unreadable text gives the default 3, an old cache with a single pair keeps its 9, and a
    // value that is not a number reads as 0.
    const std::pair<std::string, int> caches[] = {
        {"\xff rubbish", 3},
        {scramble(R"({"pairs": [{"key": "interval_close_key", "value": "9"}]})"), 9},
        {scramble(R"({"pairs": [{"key": "interval_close_key", "value": "nine"}]})"), 0}};
    for (const auto& [cache, expected] : caches) {
        const std::string path = RemoteConfigParameters::RemoteConfigCachePath();
        // Must be written before the first RemoteValue of this run; the restart at the end makes
        // the next cache be read afresh.
        TheFiles().WriteText(path, cache);
        EXPECT_EQ(RemoteValue<int>("interval_close_key"), expected);
        // Each time the file has been written again with the parameters it lacked.
        EXPECT_THAT(scramble(*Files::ReadText(path)), testing::HasSubstr("plus_UI_active"));
        Restart();
    }
}

// Turns Validate's answer and output argument into an optional; the value is used only when the
// row accepted the text.
template <class T>
std::optional<T> Validated(const RemoteParameter& row, std::string_view text) {
    T value;
    return row.Validate(value, text) ? std::optional{value} : std::nullopt;
}

TEST(RemoteParameterTest, EachKindReadsItsOwnTextsOnly) {
    RemoteFloat number;
    // Spaces around the number are dropped, the comma separates thousands, and the brackets mean a
    // negative number.
    EXPECT_EQ(Validated<float>(number, " (1,000.5) "), -1000.5f);
    EXPECT_EQ(Validated<float>(number, "nan"), std::nullopt);
    EXPECT_EQ(Validated<int>(number, "1"), std::nullopt);

    RemoteIntArray integers;
    integers.hasRange = true;
    integers.range = {0, 10};
    // Limited to the range 0 to 10, -1 becomes 0 and 11 becomes 10. The empty last item of the
    // next text refuses the whole list.
    EXPECT_EQ(Validated<std::vector<int>>(integers, "-1, +5 ,11"), (std::vector{0, 5, 10}));
    EXPECT_EQ(Validated<std::vector<int>>(integers, "1,"), std::nullopt);
    // Asking for the wrong type throws here, whereas the float row above just refuses.
    EXPECT_THROW(Validated<int>(integers, "1"), Error);
    EXPECT_EQ(RemoteBoolArray::FormatValue({true, false}), "True,False");
    EXPECT_EQ(Validated<std::vector<std::string>>(RemoteStringArray{}, "a, b"),
              (std::vector<std::string>{"a", " b"}));

    const auto record = Validated<SerializableAnimationCurve>(
        RemoteJson{},
        R"({"new": 1, "keyframes": [{"time": 0, "value": 2, "tangentMode": -1}, {"time": 1, "value": 4}]})");
    const Curve curve = SerializationUtilities::ToSerializable(record.value());
    // The first key holds its value until the next one; a straight line would give 3.8 at 0.9.
    EXPECT_EQ(curve.Evaluate(0.9f), 2);
    EXPECT_EQ(curve.Evaluate(1), 4);
}

}  // namespace
}  // namespace ringlets
