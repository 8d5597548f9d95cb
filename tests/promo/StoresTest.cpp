/*
 * Runs two banner stores against a loopback server: BannerManager, which is fed XML, and
 * BannerManagerPlus, which is fed a JSON catalogue. Each test serves an answer, starts a store
 * with StartWith and looks at what it shows, what it saved and what it requested. Saved files
 * outlive a start, so the order in which answers are served decides which good copy a later start
 * can fall back on.
 */
#include "promo/PromoTest.h"

namespace ringlets {

namespace {

using StoresTest = PromoTest;
using testing::ElementsAre;

TEST_F(StoresTest, TheClassicStoreFallsBackOnItsLastGoodCopyAndThenOnThePlaceholder) {
    EXPECT_TRUE(StartWith<BannerManager>()->usePlaceHolder);
    EXPECT_FALSE(BannerManagerPlus::Exists());
    EXPECT_EQ(server.Requests(kXmlPath).at(0).body, "lang=en&appIdentifier=" + TheAppInfo().identifier);

    // This is the good copy that the starts below must return to.
    server.Serve(kXmlPath, XmlStore(2));
    EXPECT_EQ(StartWith<BannerManager>()->banners.size(), 2);

    const std::string banner = XmlItem("banner", "b", "b.png"), icon = XmlItem("icon", "i", "i.png");
    // In turn: cut off after 200 bytes, an empty check value, no banners, no icons, and not a
    // store at all. The first two are built from three banners, so a size of 2 shows that the
    // saved copy was used and not a part of the damaged answer.
    for (const std::string& damaged : {XmlStore(3).substr(0, 200), XmlStore(3, ""), XmlStore("", icon, "v2"),
                                       XmlStore(banner, "", "v2"), std::string{"<html/>"}}) {
        server.Serve(kXmlPath, damaged);
        const auto store = StartWith<BannerManager>();
        store->LoadAllSprite();
        ASSERT_EQ(store->banners.size(), 2) << damaged;
        EXPECT_EQ(store->banners[1].sprite->rect.Size(), Vec2{kPictureSize} / 40.0f);
    }

    // The server still gives the last damaged answer, so cutting the saved copy short as well
    // leaves only the placeholder.
    TheFiles().WriteText(Saved("data.xml"), "<listStoreDataRoot>");
    EXPECT_TRUE(StartWith<BannerManager>()->usePlaceHolder);
}

TEST_F(StoresTest, TheClassicStoreDropsThisAppAndBadItemsAndRenumbersTheRest) {
    // Five items go in and two should survive: "own" carries this app's identifier, "wordy" has a
    // word where a number stood, and "linkless" has lost its link.
    const std::string banners =
        ReplaceAll(XmlItem("banner", "own", "a.png"), "org.example.own", TheAppInfo().identifier) +
        ReplaceAll(XmlItem("banner", "wordy", "b.png"), ">0<", ">true<") +
        XmlItem("banner", "kept", "c.png") +
        ReplaceAll(XmlItem("banner", "linkless", "d.png"), Link("linkless"), "") +
        XmlItem("banner", "last", "e.png");
    server.Serve(kXmlPath, XmlStore(banners, XmlItem("icon", "icon", "f.png"), "v1"));
    const auto store = StartWith<BannerManager>();
    ASSERT_EQ(store->banners.size(), 2) << store->ToString();
    // "last" was fifth in the answer; with three items dropped before numbering from 0 it becomes
    // 1.
    EXPECT_EQ(store->banners[1].id, 1);
    EXPECT_EQ(store->banners[1].description, "last title");
    EXPECT_EQ(store->sections.at(0).id, 7);
}

TEST_F(StoresTest, TheClassicStoreFetchesItsImagesAgainForANewCheckOrADamagedFile) {
    server.Serve(kXmlPath, XmlStore(1));
    StartWith<BannerManager>();
    StartWith<BannerManager>();
    // The first start fetches one banner and one icon. The second finds the same check value and
    // fetches nothing.
    EXPECT_EQ(Downloads(), 2);
    server.Serve(kXmlPath, XmlStore(1, "v2"));
    StartWith<BannerManager>();
    EXPECT_EQ(Downloads(), 4);
    // The check value is still v2, so only the emptied file can cause a new download. Asking for
    // "B0.png" also shows that case does not matter.
    TheFiles().WriteText(Path{TheFiles().CacheFolder()} / "b0.png", "");
    StartWith<BannerManager>();
    EXPECT_TRUE(BannerManager::CheckIfImageExists("B0.png"));
}

TEST_F(StoresTest, AFullDiskLeavesTheStoreUsable) {
    server.Serve(kXmlPath, XmlStore(2));
    // Temporary files may be written, but the final rename is refused except for .json and .data,
    // so neither the XML nor an image reaches its place.
    TheFiles().mayWrite = [](const Path& path, Files::WriteStep step) {
        return step != Files::WriteStep::Rename || path.extension() == ".json" || path.extension() == ".data";
    };
    EXPECT_EQ(StartWith<BannerManager>()->banners.size(), 2);
    EXPECT_FALSE(Files::Exists(Saved("data.xml")));
    EXPECT_FALSE(Files::Exists(*ImageCache::FileOf("b0.png")));
}

TEST_F(StoresTest, TheCacheTakesOnlyPicturesAndOnlyUnderPlainNames) {
    using namespace std::string_literals;
    // The s suffix keeps the whole of the last text; a plain literal would end at its null
    // character.
    for (const std::string& url :
         {"http://a/"s, "http://a/."s, "http://a/.."s, "http://a/..\\b.png"s, "http://a/b\0.png"s})
        EXPECT_FALSE(ImageCache::FileOf(url)) << url;
    // Only the last segment counts, in lower case, so the climbing parts cannot lead out of the
    // cache folder.
    EXPECT_EQ(ImageCache::FileOf("http://a/../../B.PNG"), Path{TheFiles().CacheFolder()} / "b.png");

    server.Serve("/img/broken.png", Picture().substr(0, 40));
    std::string banners;
    for (const char* file : {"..", "broken.png", "a.bytes.png", "odd.gif"})
        banners += XmlItem("banner", "b", file);
    // An icon name of 400 characters is longer than the 255 bytes that common file systems allow,
    // and the start has to survive that too.
    server.Serve(kXmlPath, XmlStore(banners, XmlItem("icon", "i", std::string(400, 'n')), "v1"));
    StartWith<BannerManager>();
    EXPECT_FALSE(Files::Exists(*ImageCache::FileOf("broken.png")));
    EXPECT_TRUE(ImageCache::Read("a.bytes.png"));
    EXPECT_TRUE(ImageCache::Read("odd.gif"));
}

TEST_F(StoresTest, TheCatalogueFetchesEachImageOnceAndSkipsWhatItDoesNotList) {
    Json portraits = Section("bannerPortrait", {"a", "unknown", "b"});
    portraits["assets"][2]["index"] = 5;
    ServeCatalogue({App("a"), App("b")}, {portraits, Section("roundIcon", {"b"})});
    EXPECT_EQ(StartWith<BannerManagerPlus>()->GetAllIconsPath().size(), 2);
    EXPECT_FALSE(BannerManager::Exists());
    EXPECT_EQ(server.Requests(kJsonPath).at(0).body, "lang=en&appId=Ringlets&platform=android");

    ServeCatalogue({App("a"), App("b")}, {portraits}, "v2");
    StartWith<BannerManagerPlus>();
    EXPECT_EQ(ThePreferences().GetString("prefbannercheck"), "v2");
    std::vector<std::string> paths;
    for (const auto& request : server.Requests("/img/")) paths.push_back(request.path);
    // Both starts together make five requests. Nothing is asked for "unknown" or for the portrait
    // of b, whose index was moved to 5, and the new check value repeats no download, unlike in the
    // classic store.
    EXPECT_THAT(paths,
                ElementsAre("/img/a-bannerPortrait.png", "/img/a-bannerLandscape.png", "/img/a-roundIcon.png",
                            "/img/b-roundIcon.png", "/img/b-bannerLandscape.png"));
}

TEST_F(StoresTest, ARejectedCatalogueLeavesTheLastGoodCopyButAnEmptyOneReplacesIt) {
    const Json icons = Section("roundIcon", {"a"});
    const auto expectGoodCopy = [&] { EXPECT_EQ(StartWith<BannerManagerPlus>()->check, "good"); };
    ServeCatalogue({App("a")}, {icons}, "good");
    expectGoodCopy();
    // The refused catalogues list an app twice, misspell a section's title by one capital, or name
    // an app that is not listed.
    ServeCatalogue({App("a"), App("a")}, {icons});
    expectGoodCopy();
    ServeCatalogue({App("a")}, {Section("RoundIcon", {"a"})});
    expectGoodCopy();
    ServeCatalogue({}, {icons});
    expectGoodCopy();
    SetOnline(false);
    TheSettings().Set("webServiceUrl", LoopbackServer::kDeadUrl);
    expectGoodCopy();

    TheSettings().Set("webServiceUrl", server.Url());
    // A listed app without any section is a valid answer, so it replaces the good copy and leaves
    // nothing to show.
    ServeCatalogue({App("a")}, {});
    EXPECT_TRUE(StartWith<BannerManagerPlus>()->usePlaceHolder);
}

TEST_F(StoresTest, ThePlaceholdersHaveEveryPictureAndText) {
    const auto classic = StartWith<BannerManager>();
    for (const std::string& url : classic->GetAllImages()) EXPECT_TRUE(ImageCache::Placeholder(url)) << url;

    ServeSettings(R"({"plus_UI_active": true})");
    const auto catalogue = StartWith<BannerManagerPlus>();
    // Collects section titles, description keys and tags, so that one loop can look up each text.
    std::vector<std::string> keys;
    for (const SectionInfo& section : catalogue->sections) keys.push_back(section.title);
    for (const auto& [name, app] : catalogue->allAppsInfo) {
        for (const AssetDefinition& asset : app.assets)
            EXPECT_TRUE(catalogue->SpriteAt(asset.assetPath)) << asset.assetPath;
        keys.push_back(name + "_descr");
        keys.insert(keys.end(), app.tags.begin(), app.tags.end());
    }
    for (const std::string& key : keys)
        EXPECT_NE(BannerManagerPlus::Instance()->GetLocalizedStringFromAppDetails(key), "") << key;
}

}  // namespace

}  // namespace ringlets
