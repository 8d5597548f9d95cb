/*
 * Signs a parent up to a mailing list whose service is played by the loopback server. The
 * constructor stores the list's settings, ServeList decides how the service answers, and SignUp
 * walks through the panel until the expected message appears. The tests then compare the requests
 * that arrived with the state kept in the NewsletterData preference. Requests pile up on the
 * server for the length of a test, so after several sign-ups Methods lists those of all of them in
 * order.
 */
#include "framework/panels/UIManager.h"
#include "framework/utility/PasswordAES.h"
#include "promo/PromoTest.h"
#include "promo/newsletter/MailChimp.h"
#include "promo/newsletter/NewsletterManager.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

constexpr const char* kMember = "/3.0/lists/list1/members/mum%2Bfun%40example.org";

class NewsletterTest : public PromoTest {
protected:
    NewsletterTest() {
        const std::string password(32, 'p');
        TheSettings().Set("cipherSalt", "0102030405060708");
        TheSettings().Set("mailingListUrl", server.Url());
        TheSettings().Set("mailingListId", "list1");
        TheSettings().Set("mailingListPassword", password);
        // The key is stored only in encrypted form, so the game needs the matching password to use
        // it.
        TheSettings().Set("mailingListEncryptedKey", PasswordAES::EncryptToString("key-dc7", password));
        ServeSettings(R"({"plus_UI_active": true})");
    }

    // The lookup by GET receives the given status, the PUT that adds a member receives
    // addingStatus, and the POST that sets tags succeeds.
    void ServeList(LoopbackServer::Reply status, int addingStatus = 200) {
        // The handler copies both values, because it is called long after this function has
        // returned.
        server.Serve("/3.0/*", [=](const LoopbackServer::Request& request) {
            return request.method == "GET"
                       ? status
                       : LoopbackServer::Reply{"{}", request.method == "PUT" ? addingStatus : 200};
        });
    }

    void OpenPanel() {
        StartWith<BannerManagerPlus>("Play_Scene");
        Play("tap \"Show parents\"");
        PassTheGate();
        Play("tap Newsletter\nwait 1");
    }

    // Each call restarts the game through OpenPanel, so a test may sign up more than once and
    // finds the preferences of the earlier runs.
    void SignUp(const std::string& outcome, const std::string& address = "mum+fun@example.org") {
        OpenPanel();
        Play(Concat("tap Address\ntype ", address, "\ntap Subscribe\nuntil text \"", outcome, "\""));
        // The panel must close by itself after the message, and the tap on Questions shows that
        // the page beneath takes touches again.
        Play("wait 4\nexpect no object \"PanelNewsletter(Clone)\"\ntap Questions\nexpect text \"How is\"");
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& request : server.Requests("/3.0/")) methods.push_back(request.method);
        return methods;
    }

    // The tests see 0 after a failed sign-up, 1 after "Later", 2 after one that was cut off and
    // waits to be completed, and 3 after success. The preference must hold valid JSON by then.
    static int StoredStatus() {
        return AsInt(Member(*ParseJson(ThePreferences().GetString("NewsletterData")), "status"));
    }
};

TEST_F(NewsletterTest, ANewMemberIsAskedForAddedAndTagged) {
    ServeList({R"({"status":404})", 404});
    // This is 14:00:00 UTC. The clock runs on during the sign-up, so the pattern below leaves the
    // seconds open.
    TheClock().SetUnixTime(1709647200);
    SignUp("Thank you for subscribing");
    ASSERT_THAT(Methods(), ElementsAre("GET", "PUT", "POST"));
    const auto requests = server.Requests("/3.0/");
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.at("authorization"), "apikey key-dc7");
        EXPECT_EQ(request.headers.at("content-type"), "application/json");
    }
    // Path, query and body are joined, so the comparison also proves that the GET has no body.
    EXPECT_EQ(requests[0].path + "?" + requests[0].query + requests[0].body,
              Concat(kMember, "?fields=status,tags"));
    EXPECT_EQ(requests[1].path, kMember);
    EXPECT_THAT(requests[1].body,
                testing::MatchesRegex(
                    R"(\{"email_address":"mum\+fun@example.org","status":"pending","language":"en",)"
                    R"("timestamp_signup":"2024-03-05T14:00:..Z","tags":\["android","Ringlets"\]\})"));
    EXPECT_EQ(requests[2].path, Concat(kMember, "/tags"));
    EXPECT_EQ(requests[2].body,
              R"({"email_address":"mum+fun@example.org","tags":[{"name":"android","status":"active"},)"
              R"({"name":"Ringlets","status":"active"}]})");
    EXPECT_EQ(ThePreferences().GetString("NewsletterData"), R"({"status":3,"email":"mum+fun@example.org"})");
}

TEST_F(NewsletterTest, OnlyAMemberWhoIsNotSubscribedIsAddedAgainAndLosesOtherTags) {
    const std::string tags =
        R"("tags":[{"id":1,"name":"android"},{"id":2,"name":"Other"},{"id":3,"name":"Two words"}]})";
    // A subscribed member is not added again, so there is no PUT, and the tag "Other" is left
    // alone.
    ServeList({R"({"status":"subscribed",)" + tags});
    SignUp("Thank you");
    EXPECT_FALSE(Contains(server.Requests("/3.0/").back().body, "inactive"));
    ServeList({R"({"status":"unsubscribed",)" + tags});
    SignUp("Thank you");
    EXPECT_THAT(Methods(), ElementsAre("GET", "POST", "GET", "PUT", "POST"));
    // Once the member has been unsubscribed, "Other" is switched off. It closes the list, so no
    // entry for "Two words" follows it.
    EXPECT_THAT(server.Requests("/3.0/").back().body,
                testing::EndsWith(R"("Ringlets","status":"active"},{"name":"Other","status":"inactive"}]})"));
}

TEST_F(NewsletterTest, EveryFailureGetsTheMessageAndIsNotStoredAsDone) {
    // Unreadable stored data must not keep the panel from working.
    ThePreferences().SetString("NewsletterData", "{damaged");
    ServeList({R"({"status":"pending"})"}, 400);
    // Without an "@" the address is refused before any request is sent.
    SignUp("check the address", "mum.example.org");
    EXPECT_THAT(Methods(), ElementsAre());
    SignUp("check the address");
    // With the wrong password the key cannot be recovered, so this attempt sends nothing; the GET
    // and PUT below belong to the attempt before it.
    TheSettings().Set("mailingListPassword", "wrong");
    SignUp("check the address");
    EXPECT_THAT(Methods(), ElementsAre("GET", "PUT"));
    EXPECT_EQ(StoredStatus(), 0);
}

TEST_F(NewsletterTest, WithoutAProviderASignUpFailsWithTheMessage) {
    ServeList({R"({"status":404})", 404});
    OpenPanel();
    // The field is reached by name and emptied only after the panel is open, when the manager
    // exists.
    auto* provider = FieldList(*NewsletterManager::Instance()).Find<Ref<NewsletterProvider>>("provider");
    ASSERT_NE(provider, nullptr);
    *provider = nullptr;
    Play("tap Address\ntype mum+fun@example.org\ntap Subscribe\nuntil text \"check the address\"");
    Play("wait 4\nexpect no object \"PanelNewsletter(Clone)\"");
    EXPECT_THAT(Methods(), ElementsAre());
    EXPECT_NE(StoredStatus(), 3);
}

TEST_F(NewsletterTest, AnInterruptedSignUpIsCompletedUnseenAtALaterStart) {
    // The connection drops during the PUT, so the outcome is unknown. Unlike the refusal with
    // status 400, which stores 0, this stores 2 and is tried again.
    ServeList({"", 404}, LoopbackServer::kHangUp);
    SignUp("check the address");
    EXPECT_EQ(StoredStatus(), 2);
    ServeList({"", 404});
    StartWith<BannerManagerPlus>("Play_Scene");
    // The earlier attempt has already left requests on the server, so the list is not empty when
    // its last entry is read.
    WaitUntil([&] { return Methods().back() == "POST"; });
    Play("wait 0.5\nexpect no text \"Thank you\"");
    EXPECT_EQ(StoredStatus(), 3);
}

TEST_F(NewsletterTest, TapsWhileItWaitsSendNothingMoreAndThePanelClosesOnce) {
    server.Serve("/3.0/*", [](const LoopbackServer::Request& request) {
        // Only the lookup is slow, so the second Subscribe and the Later fall while the sign-up is
        // still waiting.
        if (request.method == "GET") std::this_thread::sleep_for(std::chrono::milliseconds{300});
        return request.method == "GET" ? LoopbackServer::Reply{R"({"status":404})", 404}
                                       : LoopbackServer::Reply{"{}"};
    });
    OpenPanel();
    Play("tap Address\ntype mum+fun@example.org\ntap Subscribe\ntap Subscribe\ntap Later");
    Play("until text \"Thank you\"\nwait 4\nexpect no object \"PanelNewsletter(Clone)\"");
    EXPECT_THAT(Methods(), ElementsAre("GET", "PUT", "POST"));
    // The count of open panels must come out even, although Later was tapped during a sign-up that
    // closes the panel itself.
    EXPECT_EQ(UIManager::Instance()->PanelsCounter, 0);
    EXPECT_EQ(StoredStatus(), 3);
}

TEST_F(NewsletterTest, NotNowOnlyClosesThePanel) {
    OpenPanel();
    Play("tap Later\nuntil no object \"PanelNewsletter(Clone)\"");
    EXPECT_EQ(StoredStatus(), 1);
    EXPECT_THAT(Methods(), ElementsAre());
}

TEST(MailingListTest, TheKeyNamesTheHostAndAnAddressStaysOneSegment) {
    // The host comes from what follows the key's last dash, "dc7" here. In the arguments "/" is
    // escaped, so "../" cannot leave its segment, and so are braces, so the "{1}" inside an
    // argument is not filled in again.
    EXPECT_EQ(MailChimp::BuildUrl("https://{0}.x/{1}/{2}", "a-b-dc7", {"l", "../{1}?@x"}),
              "https://dc7.x/l/..%2F%7B1%7D%3F%40x");
    // A key without a dash, or with nothing after it, names no host and yields an empty URL.
    for (const char* key : {"", "key", "key-"}) EXPECT_EQ(MailChimp::BuildUrl("{0}", key, {}), "") << key;

    std::string reason;
    for (const char* good : {"a@b", "o'neil.a+b@mail.example.org", "zoë@bücher.example"})
        EXPECT_TRUE(MailChimp::IsValidEmail(good, reason)) << good;
    // Refused are a missing or second "@", an empty side, a space, a double dot, a dot at the end
    // and a line break.
    for (const char* bad : {"", "a", "@b", "a@", "a@b@c", "a b@c", "a..b@c", "a@b.", "a@b\n"})
        EXPECT_FALSE(MailChimp::IsValidEmail(bad, reason)) << bad;
}

}  // namespace

}  // namespace ringlets
