/*
 * Follows analytics events from LogEvent through the stored queue to the batches that reach a
 * loopback server, and checks the cipher that unlocks the providers' keys. The fixture prepares
 * one working provider; a test changes settings first, then calls Boot, logs, and collects with
 * DeliverAnalytics or DeliveredNames. Both of these let a sending interval pass and return only
 * records not returned before. Reboot shows what outlives a restart, such as the queue, the
 * sampling draw and the attribution.
 */
#include <future>

#include "engine/platform/Android.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Http.h"
#include "framework/utility/PasswordAES.h"
#include "game/character/CharacterController.h"
#include "game/character/dress/DressCollector.h"
#include "game/common/Constants.h"
#include "game/hair/HairHead.h"
#include "services/OnlineTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/UserRatingHandler.h"
#include "support/Gate.h"

namespace ringlets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Worked out with the openssl command, as docs/settings.md shows.
constexpr char kSalt[] = "0102030405060708";
constexpr char kPassword[] = "open sesame";
constexpr char kKey[] = "key-for-tests";
// Decrypts to kKey only with kPassword and kSalt together, so a change to one of the three means
// working this text out again.
constexpr char kEncryptedKey[] = "IPDaH58H/AX7UGko34eAdQ==";

class AnalyticsTest : public OnlineTest {
protected:
    // The settings have to be in place before Boot starts the services. Tests that need a refused
    // key overwrite them in their own first lines.
    AnalyticsTest() {
        TheSettings().Set("cipherSalt", kSalt);
        Configure("analyticsApi", kPassword);
        server.Serve("/2/httpapi", "{}");
    }

    // The provider's name is the prefix of its three settings: "analyticsApi" fills
    // analyticsApiUrl, analyticsApiEncryptedKey and analyticsApiPassword. The encrypted key is the
    // same for each provider, so a password other than kPassword makes it unusable.
    void Configure(const std::string& provider, const std::string& password) {
        TheSettings().Set(provider + "Url", server.Url());
        TheSettings().Set(provider + "EncryptedKey", kEncryptedKey);
        TheSettings().Set(provider + "Password", password);
    }

    // The action is fixed and the label empty, so that events differ only in name and level.
    static void Log(std::string_view name, AnalyticsManager::enVerbose level = AnalyticsManager::LOG) {
        AnalyticsManager::LogEvent(name, "act", "", level);
    }

    // Uses up what it returns: a second call lists only events delivered since the first.
    std::vector<std::string> DeliveredNames() {
        std::vector<std::string> names;
        for (const Json& record : DeliverAnalytics()) names.push_back(record["event_type"]);
        return names;
    }
};

TEST_F(AnalyticsTest, TheCipherAgreesWithOpenSslAndRefusesWhatIsWrong) {
    EXPECT_EQ(PasswordAES::EncryptToString(kKey, kPassword), kEncryptedKey);
    EXPECT_EQ(PasswordAES::DecryptString(kEncryptedKey, kPassword), kKey);
    EXPECT_THROW(PasswordAES::DecryptString(kEncryptedKey, "wrong"), Error);
    // In turn: characters outside base64, three bytes where whole blocks of 16 are needed,
    // nothing, and padding alone.
    for (const char* damaged : {"not base64!", "AAAA", "", "=="})
        EXPECT_THROW(PasswordAES::DecryptString(damaged, kPassword), Error);
    // PKCS#7 always pads, by a whole block when the text fills its last one.
    EXPECT_EQ(PasswordAES::EncryptToString("", kPassword).size(), 24u);
    // Sixteen bytes and their padding take two blocks of 16. The empty text above takes one, which
    // base64 writes as 24 characters.
    EXPECT_EQ(PasswordAES::EncryptToBytes(std::string(16, 'x'), kPassword).size(), 32u);
}

TEST_F(AnalyticsTest, NoKeyPasswordOrSaltReachesTheLog) {
    std::vector<std::string> logged;
    // Connected before Boot, so that messages written while the services start are caught as well.
    // The stack is joined to the text because a secret could show up in either.
    TheLog().Written.Connect(&driver,
                             [&](const LogEntry& entry) { logged.push_back(entry.text + entry.stack); });
    // This provider and the mailing list get wrong passwords while analyticsApi keeps the right
    // one, so the log covers both refused and accepted keys.
    Configure("analyticsLibrary", "wrong");
    for (const char* setting : {"feedbackUrl", "mailingListUrl"}) TheSettings().Set(setting, server.Url());
    TheSettings().Set("mailingListEncryptedKey", kEncryptedKey);
    TheSettings().Set("mailingListPassword", "also wrong");
    ThePreferences().SetString("NewsletterData", R"({"status": 2, "email": "mum@example.org"})");
    ServeSettings(R"({"plus_UI_active": true})");
    Boot();
    Log("with a key");
    UserRatingHandler::Instance()->OnEvent(EventBase::evSendUserFeedback, "Lovely", nullptr, {});
    Play("load Play_Scene\nwait 2");
    // The delivery proves that the key was really decrypted and used; without it, the key's
    // absence from the log would show nothing.
    ASSERT_THAT(DeliveredNames(), testing::Contains("with a key"));
    // Both refusals are told, in words of their own.
    ASSERT_THAT(logged, testing::Contains(HasSubstr("AmplitudeSDK stays off")));
    ASSERT_THAT(logged, testing::Contains(HasSubstr("mailing list's key is unusable")));
    for (const std::string& entry : logged) {
        for (const char* secret : {kKey, kPassword, kSalt, "also wrong"})
            EXPECT_THAT(entry, testing::Not(HasSubstr(secret))) << entry;
    }
}

TEST_F(AnalyticsTest, ABatchHasExactlyItsMembersInOrder) {
    Boot();
    // The quotes and the line break make the writer escape them. In the raw strings below, the
    // backslashes are part of the expected JSON.
    AnalyticsManager::SetCurrentScreen("Main \"1\"\n", "SCREEN");
    DeliverAnalytics();
    // Compared as text and not as parsed JSON, because parsing would hide a change in the order of
    // members.
    EXPECT_EQ(server.Requests("/2/httpapi").at(0).body,
              Concat(R"({"api_key":"key-for-tests","events":[{"event_type":"SCREEN","device_id":")",
                     ThePreferences().GetString("AmplitudeSessionIDKey"),
                     R"(","platform":"Android","app_version":")", TheAppInfo().version,
                     R"(","language":"English","event_properties":{"action":"Main \"1\"\n",)",
                     R"("label":"","bundle":")", TheAppInfo().identifier, R"("}}]})"));
}

TEST_F(AnalyticsTest, APlayThroughArrivesScreenByScreen) {
    ThePreferences().SetInt("Tutorial", 1);
    // "until scene" waits for the game to change scenes by itself, while "load" jumps straight to
    // one.
    Play(R"(load Splash_Scene
            until scene Cover_Scene
            wait 2
            tap Play
            until scene Main_Scene
            tap Wall/Clown
            until scene Game_Scene
            tap PhotoCorner
            until scene Photo_Scene
            tap Shutter
            wait 1.5
            tap Accept
            until scene Gallery_Scene
            load Config_Scene
            tap "Reset rope/Load"
            wait 1
            tap Ok
            load Credits_Scene
            load End_Scene
            until scene Cover_Scene)");
    std::vector<std::string> actions;
    for (const Json& record : DeliverAnalytics()) {
        // Events of other kinds are left out, so the list holds only screens and game actions.
        if (record["event_type"] == "SCREEN" || record["event_type"] == "EVT_GAME")
            actions.push_back(record["event_properties"]["action"]);
    }
    EXPECT_THAT(actions, ElementsAre("LOGO_SCENE", "COVER_SCENE", "MAIN_SCENE", "CHOSEN_CHARACTER",
                                     "GAME_SCENE", "PHOTO_SCENE", "SAVE", "GALLERY_SCENE", "CONFIG_SCENE",
                                     "RESET", "CONFIG_SCENE", "END_SCENE", "COVER_SCENE"));
    // The makeover, the photo and the gallery each count towards the rating panel.
    EXPECT_EQ(ThePreferences().GetInt("GAME_SCENE_LOAD_COUNTER"), 3);
}

TEST_F(AnalyticsTest, TheLastPlaceAndASharedPhotoAreReportedInTurn) {
    ThePreferences().SetInt("Tutorial", 1);
    // Every other member of the cast already has a portrait, so the photo taken here fills the
    // last place and COMPLETE follows the save.
    for (const Constants::CastMember& member : Constants::kCast) {
        if (member.prefab != Constants::PREFAB_CHIRURGO) ThePreferences().SetInt(member.portraitKey, 1);
    }
    Load("Game_Scene");
    Wait(2);
    // His portrait asks for the look that he has.
    CharacterModel& portrait = *FindComponent<CharacterController>()->model;
    const auto head = FindComponent<HairHead>();
    portrait.targetHairColor = head->GetDominantColor();
    portrait.targetMustachePresence = head->IsThereAlmostOneMustache();
    portrait.targetDressName = FindComponent<DressCollector>()->CurrentBundle;
    portrait.targetAccessories.clear();
    Play(R"play(tap PhotoCorner
                 until scene Photo_Scene
                 tap Shutter
                 wait 1.5
                 tap Share
                 until object "PanelKidsControl(Clone)"
                 wait 1)play");
    // The script is split so that TapTheRightKey() runs only once the panel is open.
    Play(TapTheRightKey());
    Play(R"play(until no object "PanelKidsControl(Clone)"
                 wait 0.5
                 tap Accept
                 until scene End_Scene)play");
    std::vector<std::string> actions;
    for (const Json& record : DeliverAnalytics()) actions.push_back(record["event_properties"]["action"]);
    // The end video leads home.
    EXPECT_THAT(actions, ElementsAre("GAME_SCENE", "PHOTO_SCENE", "SHARE", "SAVE_1985", "COMPLETE",
                                     "END_SCENE", "COVER_SCENE"));
}

TEST_F(AnalyticsTest, OnlyImportantEventsWaitAndVerbosityFilters) {
    // Nothing is running yet: an ordinary event logged now is lost, while an important one is kept
    // until the services start.
    Log("early");
    Log("early but important", AnalyticsManager::IMPORTANT);
    Boot();
    Log("chatter", AnalyticsManager::VERBOSE);
    Log("ordinary");
    EXPECT_THAT(DeliveredNames(), ElementsAre("early but important", "ordinary"));

    // The level arrives with the remote settings during Boot, so it takes a restart to apply. At
    // 1, events of the default level are dropped and important ones still pass.
    ServeSettings(R"({"analytics_verbose_value": 1})");
    Reboot();
    Log("ordinary again");
    Log("still important", AnalyticsManager::IMPORTANT);
    EXPECT_THAT(DeliveredNames(), ElementsAre("still important"));
}

TEST_F(AnalyticsTest, AnExceptionIsReportedOncePerPlaceAndStoredAtOnce) {
    AllowError("boom");
    Boot();
    // The same error is thrown twice from one place, yet a single ERR arrives.
    for (int i = 0; i < 2; ++i) Guarded(typeid(int), "test", [] { throw Error{"boom"}; });
    // A new Preferences object shows what has been stored, not just what the running game holds,
    // and this is before any delivery.
    EXPECT_THAT(Preferences{}.GetString("AmplitudeEventsQueue"), HasSubstr("boom"));
    EXPECT_THAT(DeliveredNames(), ElementsAre("ERR"));
}

TEST_F(AnalyticsTest, SamplingStandsUntilItsPercentageChanges) {
    ServeSettings(R"({"analytics_perc_event": 0})");
    Boot();
    Log("sampled out");
    EXPECT_THAT(DeliveredNames(), IsEmpty());

    // The stored draw is turned to "on" while the percentage stays 0. The event gets through
    // because the draw is kept as long as the percentage is the same; a new draw at 0 would drop
    // it.
    ThePreferences().SetInt("IsAnalyticsEventOn", 1);
    Reboot();
    Log("drawn before");
    EXPECT_THAT(DeliveredNames(), ElementsAre("drawn before"));
}

TEST_F(AnalyticsTest, TheQueueIsBoundedWaitsWhileOfflineAndSurvivesAQuit) {
    SetOnline(false);
    Boot();
    // One event more than the queue holds, so 1000 remain.
    for (int i = 0; i < 1001; ++i) Log("queued");
    EXPECT_THAT(DeliverAnalytics(), IsEmpty());

    SetOnline(true);
    Reboot();
    const auto records = DeliverAnalytics();
    ASSERT_EQ(records.size(), 1000u);
    EXPECT_EQ(records[0]["event_properties"]["action"], "act");
    // Delivered records must also be gone from the stored queue, or this start would send them
    // again.
    Reboot();
    EXPECT_THAT(DeliverAnalytics(), IsEmpty());
}

TEST_F(AnalyticsTest, AFailedBatchIsDroppedAndTheNextOneGoesOut) {
    Boot();
    // Each event is named after the status it meets. A batch that was kept after a failure would
    // turn up next to the following name, and ElementsAre would refuse it.
    for (const int status : {500, LoopbackServer::kHangUp, 200}) {
        server.Serve("/2/httpapi", "\xff rubbish", status);
        Log(Concat(status));
        EXPECT_THAT(DeliveredNames(), ElementsAre(Concat(status)));
    }
}

TEST_F(AnalyticsTest, AStalledServerHoldsUpNeitherFramesNorTheQuit) {
    std::promise<void> release;
    // share() gives a future that can be copied, and with it a handler that can be copied.
    // Requests hang in it until the promise is fulfilled.
    server.Serve("/2/httpapi", [released = release.get_future().share()](const auto&) {
        released.wait();
        return LoopbackServer::Reply{};
    });
    Boot();
    Log("stuck");
    Wait(60.5);
    EXPECT_TRUE(IsHttpBusy());
    // Quit comes before the release on purpose: if it waited for the open request, the test would
    // stop here. The release then lets the handler return.
    driver.Quit();
    release.set_value();
}

TEST_F(AnalyticsTest, AWrongPasswordLeavesTheOtherProvidersWorking) {
    const Path journal = Path{TheFiles().DataFolder()} / "journal";
    Configure("analyticsApi", "wrong");
    Configure("analyticsLibrary", kPassword);
    TheSettings().Set("analyticsJournalFile", journal);
    Boot();
    Log("two words");
    EXPECT_THAT(DeliveredNames(), ElementsAre("session_start", "two words"));
    // The journal writes the name with an underscore, while the server receives it with its space.
    EXPECT_THAT(Files::ReadText(journal).value(),
                HasSubstr(R"({"name":"two_words","parameters":{"action":"act")"));
}

TEST_F(AnalyticsTest, AttributionIsRetriedUntilItHasBeenReportedOnce) {
    // The click time is 2^53 + 1, which a double would round to 9007199254740992. The report must
    // carry it unchanged, as text.
    TheAndroid().device.attributionJson =
        R"({"campaignId": 42, "source": "poster", "clicktime": 9007199254740993})";
    // With no address there is nowhere to report to: the campaign's id is stored, but CAMPAIGN_MSG
    // stays unset and the report is tried again on a later start.
    TheSettings().Set("analyticsApiUrl", "");
    Boot();
    Play("wait 10\nexpect pref CAMPAIGN_ID 42\nexpect no pref CAMPAIGN_MSG");

    Configure("analyticsApi", kPassword);
    Reboot();
    Log("later");
    const auto records = DeliverAnalytics();
    // The report comes first, then "later", which carries the campaign's id as well.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(JsonText(records[0]),
                HasSubstr(R"({"action":"ADS_DATA","source":"poster","clickTime":"9007199254740993",)"));
    EXPECT_EQ(records[1]["event_properties"]["campaignId"], "42");
    Reboot();
    EXPECT_THAT(DeliverAnalytics(), IsEmpty());
}

TEST_F(AnalyticsTest, OnlyAnIntegerCampaignIdAttributes) {
    // The text "summer" stores -1. The id 17 is read although the JSON around it is broken. The
    // last number is beyond 2147483647, the largest 32-bit integer, and leaves the stored value
    // alone.
    const std::pair<const char*, const char*> answers[] = {{R"({"campaignid": "summer"})", "-1"},
                                                           {R"({"campaignId":17, broken)", "17"},
                                                           {R"("campaignId":99999999999,)", "junk"}};
    for (const auto& [answer, stored] : answers) {
        ThePreferences().DeleteAll();
        // A value that no answer contains, so that an untouched preference can be told from one
        // set to -1.
        ThePreferences().SetString("CAMPAIGN_ID", "junk");
        TheAndroid().device.attributionJson = answer;
        Boot();
        EXPECT_EQ(ThePreferences().GetString("CAMPAIGN_ID"), stored) << answer;
        Restart();
    }
}

}  // namespace
}  // namespace ringlets
