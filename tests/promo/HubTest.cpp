/*
 * Plays the hub scene by scripted taps and drags and checks its library, its app pages, its
 * parents' tab and the gate that guards the links. The fixture's constructor serves a catalogue; a
 * test that needs other data, settings or installed packages sets them before its Open call,
 * because that call starts the game and waits for the store. Rows and tiles are then addressed by
 * index, in the order of the catalogue's sections. What has left the game is read from the
 * driver's list of opened links.
 */
#include "engine/platform/Android.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Zip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "promo/PromoTest.h"
#include "promo/library/LibraryScrollLoader.h"
#include "promo/library/SingleGameTabController.h"
#include "promo/parents/FAQPageController.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

class HubTest : public PromoTest {
protected:
    HubTest() {
        // The sections hold awkward entries on purpose: a name that no app has, names that occur
        // twice, more icons than a row shows, and a last section whose only app gets no tile. The
        // row indexes in the tests follow this order, so a new section belongs at the end.
        ServeCatalogue(
            {App("a_1", {"tag_age", "tag_music"}), App("b"), App("c"), App("Ringlets")},
            {Section("bannerLandscape", {"a_1", "b", "c", "a_1"},
                     {{"enableLoop", true}, {"enableAutoMove", true}}),
             Section("bannerPortrait", {"b", "unknown", "Ringlets", "a_1", "c", "b"},
                     {{"title", "section_all"}}),
             Section("roundIcon", std::vector<std::string>(12, "c"),
                     {{"isRanking", true}, {"format", "big"}}),
             Section("roundIcon", {"Ringlets"}, {{"enableLoop", true}, {"enableAutoMove", true}})});
    }

    void OpenHub() {
        StartWith<BannerManagerPlus>("Play_Scene");
        Wait(0.2);
    }
    void OpenLibrary() {
        OpenHub();
        Play("tap \"Show library\"");
    }
    void OpenParentsTab() {
        OpenHub();
        Play("tap \"Show parents\"");
        PassTheGate();
    }

    // Hidden pages stay in the scene, so finding one proves nothing. Only full opacity counts, and
    // a page still fading is not shown yet. The page must exist in the loaded scene.
    static bool IsShown(std::string_view page) {
        return FindObject(page)->GetComponent<CanvasGroup>()->alpha == 1;
    }
    static SceneObject& Row(int row) { return FindComponents<LibraryScrollLoader>().at(row)->Owner(); }
    static SceneObject& Tiles(int row) { return *Row(row).FindDescendant("Tiles"); }
    // Touches the screen where the tile lies instead of calling the tile, so a page that covers it
    // would take the touch.
    void TapTile(int row, int tile) { driver.Tap(RectTransform::Of(Tiles(row).Child(tile)).ScreenCenter()); }

    /// A spreadsheet of English texts whose only sheet is that of the questions.
    static std::string Spreadsheet(std::vector<std::pair<std::string, std::string>> rows) {
        // The first row names the columns, and the text is looked up under the locale's column.
        rows.insert(rows.begin(), {"key", "en"});
        std::string xml = "<doc><table:table table:name='faq descriptions'>";
        for (const auto& [key, text] : rows) {
            xml +=
                Concat("<table:table-row><table:table-cell><text:p>", key, "</text:p></table:table-cell>",
                       "<table:table-cell><text:p>", text, "</text:p></table:table-cell></table:table-row>");
        }
        // An .ods file is a zip archive whose tables are in content.xml. The texts go into the XML
        // unescaped, so a row must not contain < or &.
        return ToText(*ZipOneEntry("content.xml", ToBytes(xml + "</table:table></doc>")));
    }
};

TEST_F(HubTest, TheLibraryHasARowForEachSection) {
    OpenLibrary();
    Play("expect text \"All games\"\nexpect text \"b title\"");
    // Of the six names, "unknown" has no app and "Ringlets" gets no tile, which leaves b, a_1, c
    // and b. The repeated b keeps both its tiles, so tile 0 is b and tile 1 is a_1, as other tests
    // rely on.
    EXPECT_EQ(Tiles(1).ChildCount(), 4);
    EXPECT_TRUE(ShowsADownload(*Tiles(1).FindDescendant("Picture")));
    // Twelve entries are cut to ten, and the ranks start at 1, so child 9 carries the picture
    // named "10".
    EXPECT_EQ(Tiles(2).GetComponentsInChildren<LibraryIconElement>().size(), 10);
    EXPECT_EQ(Tiles(2).Child(9).FindChild("Rank")->GetComponent<UiImage>()->sprite->name, "10");
    EXPECT_NEAR(Row(2).LocalPosition().y - Row(3).LocalPosition().y, 800, 0.01);
    EXPECT_EQ(Tiles(3).ChildCount(), 0);
    // Nobody touches row 0 in these seconds, so only its enableAutoMove can have carried it to the
    // left.
    Wait(7);
    EXPECT_LT(Tiles(0).LocalPosition().x, -500);
}

TEST_F(HubTest, RowsScrollInsideThePage) {
    OpenLibrary();
    const SceneObject& page = *FindObject("Rows");
    const float top = page.LocalPosition().y;
    // This sideways drag starts on row 1 and must move that row alone. The upright drag below also
    // starts over the rows and must move the page instead.
    Play("drag 0.8,0.42 0.3,0.42 0.2\nwait 1");
    EXPECT_LT(Tiles(1).LocalPosition().x, -300);
    EXPECT_EQ(page.LocalPosition().y, top);
    Play("drag 0.5,0.35 0.5,0.6 0.2\nwait 1");
    EXPECT_GT(page.LocalPosition().y, top + 300);
    // Both drags began on the rows, and neither may count as a tap that opens an app's page.
    EXPECT_FALSE(IsShown("AppPage"));
}

TEST_F(HubTest, AnEndlessRowRestsWithATileInTheMiddleAndOneToEachSide) {
    // With a single app in an endless row, the neighbours on both sides must be repeats of the
    // same tile.
    ServeCatalogue({App("a")},
                   {Section("bannerLandscape", {"a"}, {{"enableLoop", true}, {"format", "big"}})});
    OpenLibrary();
    // The row is left alone, then flicked to the left, then to the right, four times each, so that
    // it passes its seam before it comes to rest.
    for (const char* drag : {"wait 0.1", "drag 0.9,0.72 0.1,0.72 0.3", "drag 0.1,0.72 0.9,0.72 0.15"}) {
        for (int i = 0; i < 4; ++i) Play(Concat(drag, "\nwait 1"));
        Wait(3);
        std::vector<float> offsets;
        // The offsets are measured from the middle of a screen 720 wide, so a centred tile gives
        // 0.
        for (const auto& tile : Tiles(0).Children())
            offsets.push_back(RectTransform::Of(*tile).ScreenCenter().x - 360);
        EXPECT_THAT(offsets, testing::Contains(testing::FloatNear(0, 1))) << drag;
        EXPECT_LT(offsets.front(), -200) << drag;
        EXPECT_GT(offsets.back(), 200) << drag;
    }
}

TEST_F(HubTest, NoTouchReachesAWayOutWithoutTheGate) {
    OpenHub();
    for (const char* tab : {"Show library", "Show play"}) {
        for (const char* hidden : {"Mail", "Star 5", "Settings", "Newsletter", "Get"}) {
            // The scene is loaded afresh for each of the ten pairs of tab and button, so that
            // nothing opened by one tap can hide the effect of the next.
            Play(Concat("load Play_Scene\nwait 0.3\ntap \"", tab, "\""));
            // The touch goes to the place where the button of a hidden page lies. It must reach
            // what is visible there, not the button.
            driver.Tap(RectTransform::Of(*FindObject(hidden)).ScreenCenter());
            Play("wait 2\nexpect no scene Config_Scene\nexpect no object \"PanelNewsletter(Clone)\"");
        }
    }
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre());
}

TEST_F(HubTest, ATileOpensItsAppsPageWhoseLinkAsksTheGateOnce) {
    OpenLibrary();
    TapTile(1, 1);
    // Row 1's tile 1 is a_1, whose "tag_music" appears as "Music".
    Play("expect text Download\nexpect text Music\ntap Get");
    EXPECT_TRUE(ShowsADownload(*FindObject("Banner")));
    PassTheGate();
    Play("tap \"Back to library\"");
    TapTile(1, 0);
    // App b has no tags, so none may be left over from a_1's page. This second Get opens its link
    // without a gate, since the gate has been passed already.
    Play("expect no object \"Tag 1\"\ntap Get");
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre(Link("a_1"), Link("b")));
}

TEST_F(HubTest, AnInstalledAppOpensWithoutTheGate) {
    // The package name is the id in the link that the catalogue gives for a_1, which is how the
    // game recognises the app as installed.
    TheAndroid().device.installedPackages = {"org.example.a_1"};
    OpenLibrary();
    TapTile(1, 1);
    EXPECT_EQ(FindObject("Get")->GetComponentInChildren<Text>()->text, "Play");
    Play("tap Get");
    EXPECT_FALSE(IsGateOpen());
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre());

    // On Android the identifier is the link's id up to the next "&", here "a.b2". On an iPhone it
    // is made from the second link: the digits after "id" are prefixed with "qv".
    EXPECT_EQ(SingleGameTabController::ResolvePlatformSpecificIdentifier("x?id=a.b2&hl=it", ""), "a.b2");
    TheAppInfo().platform = RuntimePlatform::IPhone;
    EXPECT_EQ(SingleGameTabController::ResolvePlatformSpecificIdentifier("", "x/id123?mt=8"), "qv123");
}

TEST_F(HubTest, AnalyticsHearsWhatTheLibraryShowsAndWhatIsTapped) {
    ServeAnalytics();
    TheAndroid().device.installedPackages = {"org.example.c"};
    OpenLibrary();
    TapTile(1, 1);
    // The gate is closed without being passed, yet "App Download" is expected below: the event
    // belongs to the tap on Get, not to the opened link.
    Play("tap Get\nwait 1\ntap Close\nwait 1\ntap \"Back to library\"");
    TapTile(2, 0);
    Play("tap Get");
    using Report = std::pair<std::string, std::string>;
    EXPECT_THAT(
        Reported("StorePlus"),
        ElementsAre(Report{"Open", ""}, Report{"Click bannerPortrait", "a_1"}, Report{"App Download", "a_1"},
                    Report{"Click roundIcon", "c"}, Report{"App Launch", "c"}));
}

TEST_F(HubTest, APlaceholderTileGoesStraightToTheGate) {
    // The catalogue fails, so the rows hold placeholders, which have no page of their own to open.
    server.Serve(kJsonPath, "", 500);
    OpenLibrary();
    TapTile(1, 0);
    EXPECT_FALSE(IsShown("AppPage"));
    PassTheGate();
    Play("expect link wobbleberry");
}

TEST_F(HubTest, TheRotatingIconOpensTheAppThatWasTapped) {
    ServeCatalogue({App("a"), App("b")}, {Section("roundIcon", {"a", "b", "unknown"})});
    // Without its picture b cannot be shown, and "unknown" has no app, so a is the only candidate
    // for the icon.
    server.Serve("/img/b-roundIcon.png", "", 404);
    OpenHub();
    Play("until object \"Other app\"");
    for (int turn = 0; turn < 3; ++turn) {
        // The gate stays open for nearly two minutes before it is answered, and the link must
        // still be that of the tapped app.
        Play("wait 3\ntap \"Other app\"\nwait 114");
        PassTheGate();
        Wait(10);
    }
    EXPECT_THAT(driver.OpenedLinks(), testing::AllOf(testing::SizeIs(3), testing::Each(Link("a"))));
}

TEST_F(HubTest, TheParentsTabLiesBehindTheGateAndIsFoundAgainAfterTheSettings) {
    OpenLibrary();
    // Closing the gate unanswered must leave the library in place.
    Play("tap \"Show parents\"\nwait 1\ntap Close\nwait 1");
    EXPECT_TRUE(IsShown("LibraryTab") && !IsShown("ParentsTab"));
    Play("tap \"Show parents\"");
    PassTheGate();
    // The way back from the settings leads to the parents' tab without a second gate.
    Play("tap Settings\nuntil scene Config_Scene\nback\nuntil scene Play_Scene");
    EXPECT_TRUE(IsShown("ParentsTab"));
    Play("tap Leave");
    EXPECT_FALSE(IsShown("ParentsTab"));
    // After Leave, loading the scene again must not bring the tab back: it is found again only on
    // return from the settings.
    Load("Play_Scene");
    EXPECT_FALSE(IsShown("ParentsTab"));
}

TEST_F(HubTest, ALandscapeScreenTurnsUprightForTheParents) {
    // The size is set before the game starts, so the hub opens in landscape.
    TheScreen().SetSize({1280, 720});
    OpenParentsTab();
    EXPECT_TRUE(TheScreen().autorotateToPortrait && !TheScreen().autorotateToLandscapeLeft);
    Play("tap \"Show play\"\nwait 1");
    EXPECT_TRUE(!TheScreen().autorotateToPortrait && TheScreen().autorotateToLandscapeLeft);
}

TEST_F(HubTest, ParentsCanWriteAndVote) {
    TheSettings().Set("supportMail", "help@example.org");
    TheSettings().Set("feedbackUrl", server.Url());
    OpenParentsTab();
    // Four stars lead to the game's own store page, while three, below, lead to the feedback form.
    Play("tap Mail\ntap \"Star 4/Face\"\nwait 6");
    EXPECT_THAT(driver.OpenedLinks(),
                ElementsAre("mailto:help@example.org?subject=TovarineApp%20Assistance&body=",
                            "market://details?id=" + TheAppInfo().identifier));
    Play("tap \"Star 3/Face\"\nwait 1\ntap Feedback\ntype More hats\ntap Send");
    // The form is sent in the background, so the test waits for the request to arrive.
    WaitUntil([&] { return !server.Requests("/mailing/").empty(); });
}

TEST_F(HubTest, QuestionsComeFromTheSpreadsheetAndSurviveItsFailure) {
    // A question's key ends in _1 and its answer's in _2. Q2_1 has no answer, so only one entry is
    // built.
    server.Serve(kSheetPath, Spreadsheet({{"Q1_1", "Why?"}, {"Q1_2", "Because."}, {"Q2_1", "Odd one"}}));
    OpenParentsTab();
    Play("tap Questions\nuntil text Why?\ntap \"Question(Clone)\"\nexpect text Because.");
    EXPECT_EQ(FindComponents<FAQEntry>().size(), 1);

    // A reply that is no archive and a plain failure must both leave the stored questions in use.
    // Each OpenParentsTab restarts the game, so "Why?" has to come from the saved file.
    for (const int status : {200, 500}) {
        server.Serve(kSheetPath, "<html>Sorry</html>", status);
        OpenParentsTab();
        Play("tap Questions\nuntil text Why?");
    }

    // With both saved files cut off in mid-JSON and the server still failing, only the built-in
    // questions remain.
    for (const char* cache : {"faqDictionaryCache.json", "appDescriptionsCache.json"})
        TheFiles().WriteText(Saved(cache), R"({"entries": [{"locale": )");
    OpenParentsTab();
    Play("tap Questions\nuntil text \"How is the game played?\"");
    // The damaged file must have been replaced by one that parses.
    EXPECT_TRUE(ParseJson(*Files::ReadText(Saved("appDescriptionsCache.json"))));
    // A line parts each question from the next, and none trails the last.
    std::vector<bool> rules;
    for (const auto& row : FindComponents<FAQEntry>())
        rules.push_back(row->Owner().FindChild("Rule")->ActiveSelf());
    EXPECT_THAT(rules, ElementsAre(true, true, true, true, false));
}

}  // namespace

}  // namespace ringlets
