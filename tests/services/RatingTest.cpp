/*
 * Checks when the rating panel is offered and what becomes of a vote or a feedback text, including
 * text that cannot be sent at once. The fixture stores enough plays for an offer and points
 * feedback at the loopback server. IsOffered both asks for the panel and looks for it, so a
 * successful call leaves it open for the script that follows.
 */
#include <future>

#include "engine/platform/AppInfo.h"
#include "framework/panels/UIManager.h"
#include "services/OnlineTest.h"
#include "services/rating/PanelRate.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {
namespace {

constexpr char kFeedbackPath[] = "/mailing/insert_user_feedback.php";
constexpr double kDay = 86400;  // seconds

class RatingTest : public OnlineTest {
protected:
    RatingTest() {
        TheSettings().Set("feedbackUrl", server.Url());
        server.Serve(kFeedbackPath, "");
        // Four plays are the least that earns an offer; a test of the limit lowers this before
        // Boot.
        ThePreferences().SetInt("GAME_SCENE_LOAD_COUNTER", 4);
    }

    bool IsOffered() {
        Await(UserRatingHandler::Instance()->TryToShowPanel());
        Wait(1);
        return FindComponent<PanelRate>() != nullptr;
    }

    static double DaysUntilAskingAgain() {
        return (ThePreferences().GetFloat("TIMESTAMP_ASK_AGAIN") - TheClock().UnixTime()) / kDay;
    }

    // Needs an open panel with a Feedback button. It ends with the panel gone and the count of
    // panels back at 0, so a panel left registered would show here.
    void SendFeedback() {
        Play(R"(tap Feedback
                type More lions!
                tap Send
                until text Thank you!
                until no object PanelRate(Clone))");
        EXPECT_EQ(UIManager::Instance()->PanelsCounter, 0);
    }
};

TEST_F(RatingTest, ItIsOfferedOnlineFromTheFourthPlayAndAgainWhenTheIntervalHasPassed) {
    // In seconds, 30000 days are 2,592,000,000, more than a signed 32-bit integer holds, so the
    // sum must be done in a wider type.
    ServeSettings(R"({"interval_close_key": 30000})");
    ThePreferences().SetInt("GAME_SCENE_LOAD_COUNTER", 3);
    Boot();
    EXPECT_FALSE(IsOffered());
    // Goes from 3 to 4, so from here on only the missing connection can prevent the offer.
    UserRatingHandler::Instance()->IncreaseCounter();
    SetOnline(false);
    EXPECT_FALSE(IsOffered());
    SetOnline(true);
    ASSERT_TRUE(IsOffered());

    Play("tap Close\nuntil no object PanelRate(Clone)");
    EXPECT_EQ(UIManager::Instance()->PanelsCounter, 0);
    EXPECT_NEAR(DaysUntilAskingAgain(), 30000, 0.1);
    EXPECT_FALSE(IsOffered());
    // One day beyond the interval.
    TheClock().SetUnixTime(TheClock().UnixTime() + 30001 * kDay);
    EXPECT_TRUE(IsOffered());
}

TEST_F(RatingTest, InTheChoiceOfCharacterAHighVoteOpensTheReviewPageOnceASecondLater) {
    // The checks at 0.9 and 1.1 seconds after the tap enclose the one-second delay. The last wait
    // leaves time for a second link, which must not come.
    Play(R"(load Main_Scene
            until text Are you enjoying the show?
            wait 1
            tap "Star 4"
            wait 0.9
            expect no link details
            wait 0.2
            expect link details
            until text Thank you!
            until no object PanelRate(Clone)
            wait 5)");
    EXPECT_THAT(driver.OpenedLinks(), testing::ElementsAre("market://details?id=" + TheAppInfo().identifier));
    EXPECT_THAT(server.Requests(kFeedbackPath), testing::IsEmpty());
}

TEST_F(RatingTest, FeedbackThatCannotBeSentGoesOutAfterALaterStart) {
    TheSettings().Set("feedbackUrl", LoopbackServer::kDeadUrl);
    Boot();
    ASSERT_TRUE(IsOffered());
    // Tapping Send with an empty text must neither send nor thank.
    Play(R"(tap "Star 2"
            until text What could we do better?
            tap Send  # with nothing typed
            wait 2
            expect no text Thank you!)");
    SendFeedback();
    EXPECT_THAT(driver.OpenedLinks(), testing::IsEmpty());

    TheSettings().Set("feedbackUrl", server.Url());
    Reboot();
    // The default interval after closing is 3 days, so four days on, that alone would not hold
    // back an offer.
    TheClock().SetUnixTime(TheClock().UnixTime() + 4 * kDay);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(server.Requests(kFeedbackPath).at(0).body,
              Concat(R"({"app_name":")", TheAppInfo().identifier, R"(","app_version":")",
                     TheAppInfo().version, R"(","feedback":"More lions!","vote":2})"));
    EXPECT_EQ(ThePreferences().GetString("PENDING_FEEDBACK"), "");
    // Counted from the vote four days earlier this would be about 26, so the interval starts anew
    // with the delivery.
    EXPECT_NEAR(DaysUntilAskingAgain(), 30, 0.1);
}

TEST_F(RatingTest, FeedbackThatIsStillOnItsWayAtQuitIsKept) {
    std::promise<void> release;
    server.Serve(kFeedbackPath, [released = release.get_future().share()](const auto&) {
        released.wait();
        return LoopbackServer::Reply{};
    });
    Boot();
    UserRatingHandler::Instance()->OnEvent(EventBase::evSendUserFeedback, "More lions!", nullptr, {});
    // A few frames let the request start; the handler then holds back its reply across the
    // restart.
    Step(10);
    Restart();
    release.set_value();
    EXPECT_EQ(ThePreferences().GetString("PENDING_FEEDBACK"), "More lions!");
}

TEST_F(RatingTest, AnErrorStatusStoresNoNewFeedbackAndLeavesAWaitingOneWaiting) {
    server.Serve(kFeedbackPath, "<html>", 500);
    ThePreferences().SetString("PENDING_FEEDBACK", "older");
    Boot();
    EXPECT_FALSE(IsOffered());
    Post(EventBase::evSendUserFeedback, "newer", nullptr);
    Wait(1);
    // One request is the retry of "older", the other is "newer". Both meet status 500, which keeps
    // the first waiting and does not store the second.
    EXPECT_EQ(server.Requests(kFeedbackPath).size(), 2u);
    EXPECT_EQ(ThePreferences().GetString("PENDING_FEEDBACK"), "older");
}

TEST_F(RatingTest, FeedbackFromTheParentsTabIsSentAndLeavesAWaitingOneAlone) {
    ThePreferences().SetString("PENDING_FEEDBACK", "older");
    Boot();
    UIManager::Instance()->CreatePanelByName("PanelRate").As<PanelRate>()->SetFeedbackPage();
    Wait(1);
    SendFeedback();
    // No star was tapped on this way in, so the vote is 0. As this is the first request, "older"
    // was not sent ahead of it.
    EXPECT_THAT(server.Requests(kFeedbackPath).at(0).body, testing::EndsWith(R"("vote":0})"));
    EXPECT_EQ(ThePreferences().GetString("PENDING_FEEDBACK"), "older");
}

}  // namespace
}  // namespace ringlets
