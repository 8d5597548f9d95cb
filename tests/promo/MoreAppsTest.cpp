/*
 * Plays the store page TovarineStore and the icon that leads to it from the title, with an XML
 * store of seven banners and one icon. OpenPage starts the game there and waits until the data is
 * on show; Strip and Centred then read the carousel from the positions of its slots. Taps are
 * checked by the links that opened or the events that were reported, and the tests of the carousel
 * depend on the game's clock.
 */
#include "engine/platform/Screen.h"
#include "promo/PromoTest.h"
#include "promo/more_apps/BannerCarousel.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

class MoreAppsTest : public PromoTest {
protected:
    MoreAppsTest() { server.Serve(kXmlPath, XmlStore(7)); }

    void OpenPage() {
        StartWith<BannerManager>("TovarineStore");
        Play("until no object textWait\nwait 0.2");
    }

    static float XOf(const Ref<banner>& slot) { return slot->Owner().LocalPosition().x; }

    // Lists the banners from left to right. The slots are sorted by position, because they are
    // reused as the strip moves and their own order says nothing.
    static std::vector<int> Strip() {
        auto slots = FindComponents<banner>();
        std::ranges::sort(slots, {}, XOf);
        std::vector<int> ids;
        for (const auto& slot : slots) ids.push_back(slot->info.id);
        return ids;
    }

    /// The banner that has come to the middle; -1 while none has.
    static int Centred() {
        for (const auto& slot : FindComponents<banner>()) {
            // The tolerance lets a banner count as centred just before it settles, while a strip
            // in full motion gives -1.
            if (std::abs(XOf(slot)) < 30) return slot->info.id;
        }
        return -1;
    }
};

TEST_F(MoreAppsTest, TheTitlesIconShowsAnotherAppAndLeadsToThePageAndBack) {
    StartWith<BannerManager>("Cover_Scene");
    Play("until object MoreApps");
    EXPECT_TRUE(ShowsADownload(*FindObject("Other app")));
    Play("tap MoreApps\nuntil scene TovarineStore\nexpect text \"icon title\"");
    EXPECT_TRUE(ShowsADownload(*FindObject("bannerSlot_3")));
    EXPECT_TRUE(ShowsADownload(*FindObject("button_grid_1")));
    Play("tap Back\nuntil scene Cover_Scene");
}

TEST_F(MoreAppsTest, AnalyticsHearsWhenceThePageOpensAndWhatIsTapped) {
    ServeAnalytics();
    StartWith<BannerManager>("Cover_Scene");
    Play("until object MoreApps\ntap MoreApps\nuntil scene TovarineStore\nuntil no object textWait");
    Play("wait 0.2\ntap bannerSlot_3\nwait 1\ntap Close\nwait 1\ntap button_grid_1");
    using Report = std::pair<std::string, std::string>;
    EXPECT_THAT(Reported("Store"),
                ElementsAre(Report{"Open", "Cover_Scene"}, Report{"Banner", "b0"}, Report{"Icon", "icon"}));
}

TEST_F(MoreAppsTest, APreferenceHidesTheIcon) {
    // The preference must be stored before the game starts.
    ThePreferences().SetInt("pref_show_adv", 0);
    StartWith<BannerManager>("Cover_Scene");
    Play("wait 3\nexpect no object MoreApps");
}

TEST_F(MoreAppsTest, TheCarouselMovesOnByItselfAndGoesRound) {
    OpenPage();
    // Five slots show seven banners with 0 in the middle, so its left neighbours wrap round to 5
    // and 6.
    EXPECT_THAT(Strip(), ElementsAre(5, 6, 0, 1, 2));
    Wait(4);
    EXPECT_EQ(Centred(), 0);
    Wait(3);
    EXPECT_EQ(Centred(), 1);
    EXPECT_THAT(Strip(), ElementsAre(6, 0, 1, 2, 3));
    // From 1, six more moves pass 2, 3, 4, 5 and 6 and end at 0 again.
    Wait(31);
    EXPECT_EQ(Centred(), 0);
}

TEST_F(MoreAppsTest, AFlickCoastsToTheNextBannerWithoutOpeningIt) {
    OpenPage();
    // This drag runs below the carousel and must not move it.
    Play("drag 0.7,0.3 0.3,0.3 0.1\nwait 1");
    EXPECT_EQ(Centred(), 0);
    Play("drag 0.6,0.73 0.35,0.73 0.12");
    // Straight after the flick the strip is still coasting, so no banner is in the middle.
    EXPECT_EQ(Centred(), -1);
    Wait(2);
    EXPECT_EQ(Centred(), 1);
    // Two flicks the other way lead from 1 to 0 and then round to 6.
    Play("drag 0.35,0.73 0.6,0.73 0.12\nwait 2\ndrag 0.35,0.73 0.6,0.73 0.12\nwait 2");
    EXPECT_EQ(Centred(), 6);
    EXPECT_FALSE(IsGateOpen());
}

TEST_F(MoreAppsTest, LinksAskTheGateUntilItHasBeenPassedOnce) {
    OpenPage();
    // The icon's gate is closed unanswered, so its link is dropped; the banner's tap asks anew.
    Play("tap button_grid_1\nwait 1\ntap Close\nwait 1\ntap bannerSlot_3");
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre());
    PassTheGate();
    Play("tap button_grid_1");
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre(Link("b0"), Link("icon")));
}

TEST_F(MoreAppsTest, ThePageCanTurnAndBeLeftWhileItWaits) {
    // The late reply keeps the page waiting while it is turned and left. StartWith is not used,
    // since it would wait for the store.
    server.Serve(kXmlPath, [](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds{600});
        return LoopbackServer::Reply{};
    });
    ASSERT_TRUE(Boot());
    Load("TovarineStore");
    TheScreen().SetSize({1024, 768});
    Play("wait 0.1\nexpect object textWait\nload Services");
}

}  // namespace

}  // namespace ringlets
