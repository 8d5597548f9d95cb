/*
 * Checks that assets are shared between users and freed with the last one, and that bundles are
 * fetched, unpacked, cached and retried. Asset tests await the load manager's tasks and watch the
 * catalog's count of open loads. Bundle tests call Begin first, to set the server address, load a
 * scene and create the platform's manager; Request then runs one download routine to its end and
 * reports what the callback received.
 */
#include "engine/assets/DataFolders.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Zip.h"
#include "framework/loading/AssetBundleManager.h"
#include "framework/loading/AssetLoadManager.h"
#include "framework/localization/LocalizationManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ringlets {

namespace {

using enum AssetBundleManager::AssetBundleState;

// Its release takes one second, during which the instance has to stay alive.
struct SlowToLeave final : Component, IReleasableAsset {
    Task<> OnRelease() override { co_await Seconds(1); }
};

class AssetLoadTest : public GameTest {
protected:
    static Ref<Component> NewUser() { return CreateObject("User")->AddComponent<Component>(); }

    const AssetReference hop{"test/Hop"}, tile{"test/Tile"};
};

TEST_F(AssetLoadTest, AnAssetIsLoadedOnceAndGoesWithItsLastUser) {
    const Ref<Component> first = NewUser(), second = NewUser();
    const auto all = AssetLoadManager::GetAssets<Object>({hop, {}, tile, hop, {"nowhere"}}, first);
    const auto one = AssetLoadManager::GetAssets<Asset>({hop}, second);
    const Ref<Object> asset = Await(one).at(0);
    ASSERT_TRUE(asset);
    // Five references give four results: the empty one is left out, the repeated hop appears
    // again, and the unknown name keeps its place as null.
    EXPECT_EQ(Await(all), (std::vector<Ref<Object>>{asset, LoadTemplate("test/Tile"), asset, nullptr}));
    // hop, tile and the unknown name each hold one load open; neither the repetition nor the
    // second user adds another.
    EXPECT_EQ(TheAssetCatalog().OpenLoadCount(), 3);

    AssetLoadManager::Release({hop, tile, {"nowhere"}}, first);
    // One release gives up hop for the first user although it was asked for twice. The load that
    // remains belongs to the second user.
    EXPECT_EQ(TheAssetCatalog().OpenLoadCount(), 1);
    AssetLoadManager::Release(hop, second);
    EXPECT_EQ(TheAssetCatalog().OpenLoadCount(), 0);
    EXPECT_TRUE(AssetLoadManager::LoadedAssets().empty());
}

TEST_F(AssetLoadTest, InstantiationsHoldNobodyUpAndInstancesMayTidyUp) {
    const auto making = AssetLoadManager::InstantiateAsync(tile, {1, 2, 0}, kNoRotation, nullptr);
    // The instantiation started above is deliberately not awaited yet: another load must be able
    // to finish meanwhile.
    EXPECT_TRUE(Await(AssetLoadManager::GetAssets<SceneObject>({tile}, NewUser())).at(0));
    // The second round shows that a failed instantiation can be asked for again and faults again,
    // instead of hanging.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto failing = AssetLoadManager::InstantiateAsync({"nowhere"}, {}, kNoRotation, nullptr);
        AllowError("no template");
        Step(3);
        EXPECT_TRUE(failing.IsFaulted());
    }

    const Ref<SceneObject> instance = Await(making);
    instance->AddComponent<SlowToLeave>();
    AssetLoadManager::ReleaseInstance(instance);
    Wait(0.9);
    EXPECT_TRUE(instance);
    Wait(0.2);
    EXPECT_FALSE(instance);
}

class AssetBundleTest : public GameTest {
protected:
    static std::string Bundle(std::string_view entry) {
        return ToText(*ZipOneEntry(entry, ToBytes(R"({"tag": "Gift"})")));
    }

    template <class Manager>
    void Begin() {
        TheSettings().Set("assetPackUrl", server.Url());
        Load("Panels");
        manager = CreateObject("Bundles")->AddComponent<Manager>();
    }

    /// "bundle", "none", or nothing when there was no callback.
    std::string Request(const std::string& name) {
        // Answers are appended, so a callback that ran twice would show up as "bundlebundle".
        std::string answer;
        const RoutineHandle routine = manager->Start(manager->StartAssetBundleDownload(
            name, [&](const auto& bundle) { answer += bundle ? "bundle" : "none"; }));
        // The callback writes to a local variable by reference, so the routine must have ended
        // before this method returns.
        WaitUntil([&] { return !routine; });
        return answer;
    }

    LoopbackServer server;
    Ref<AssetBundleManager> manager;
};

TEST_F(AssetBundleTest, AShippedBundleAddsItsContentAndABadOneCanBeTriedAgain) {
    Begin<AssetBundleManagerIOS>();
    TheAssetDelivery().streamingAssetsFolder = TheFiles().DataFolder();
    const Path file = Path{TheFiles().DataFolder()} / "AssetBundles/gifts";
    Files::MakeFolder(file.parent_path());
    EXPECT_EQ(Request("gifts"), "none");
    // The first file is no archive at all; the second is a valid one whose entry name climbs out
    // of its folder. Both must count as no bundle, and the second must write nothing outside.
    for (const std::string& bad : {std::string{"no archive"}, Bundle("../../escaped.json")}) {
        TheFiles().WriteText(file, bad);
        EXPECT_EQ(Request("gifts"), "none");
        EXPECT_FALSE(manager->IsAssetBundleDownloaded("gifts"));
    }
    EXPECT_FALSE(Files::Exists(Path{TheFiles().CacheFolder()} / "escaped.json"));

    TheFiles().WriteText(file, Bundle("templates/Gift.json"));
    EXPECT_EQ(Request("gifts"), "bundle");
    const Ref<SceneObject> gift = Instantiate(LoadTemplate("Gift"));
    manager->UnloadAllBundles();
    // An instance made from the bundle outlives it, while its template can no longer be found.
    EXPECT_EQ(gift->Tag(), "Gift");
    EXPECT_FALSE(TheData().Find("templates/Gift.json"));
}

TEST_F(AssetBundleTest, APackIsFetchedOnceAndOverMobileDataOnlyWithLeave) {
    server.Serve("/gifts", Bundle("templates/Gift.json"));
    Begin<AssetBundleManagerAndroid>();
    TheAssetDelivery().device = {.isOnMobileData = true, .acceptsMobileData = false};
    // Without leave to use mobile data the routine ends and the callback is not called, hence the
    // empty answer.
    EXPECT_EQ(Request("gifts"), "");
    Step(2);
    TheAssetDelivery().device.acceptsMobileData = true;
    EXPECT_EQ(Request("gifts"), "bundle");
    EXPECT_TRUE(LoadTemplate("Gift"));
    EXPECT_EQ(manager->Progress(), 1);

    manager->UnloadBundle("gifts");
    manager->SetBundleState("shipped", IN_STREAMING_ASSETS);
    manager->SetBundleState("gifts", NOT_PRESENT);
    // The state was just set to NOT_PRESENT, and refreshing must find the pack that was fetched
    // before.
    manager->RefreshAssetBundlesState({"shipped", "gifts"});
    EXPECT_TRUE(manager->IsAssetBundleDownloaded("gifts"));
    EXPECT_EQ(Request("gifts"), "bundle");
    // A single request covers the whole test: the refused attempt never reached the server, and
    // the last one was met from the stored pack.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AssetBundleTest, AFailedFetchSaysWhyAndIsTriedAgain) {
    server.Serve("/gifts", "an error page");
    Begin<AssetBundleManagerAndroid>();
    AllowError("PAD request failed");
    // Expects no callback, the message on screen one second later, and its disappearance after
    // three more.
    const auto expectMessage = [&](std::string_view key) {
        EXPECT_EQ(Request("gifts"), "");
        Wait(1);
        EXPECT_TRUE(IsTextShown(Localized(key))) << key;
        Wait(3);
        EXPECT_FALSE(IsTextShown(Localized(key)));
    };
    expectMessage("noconnessione");
    server.Serve("/gifts", Bundle("templates/Gift.json"));
    // Refusing to write the file named gifts imitates a full disk, which has to give a different
    // message from a bad download.
    TheFiles().mayWrite = [](const Path& path, Files::WriteStep) { return path.filename() != "gifts"; };
    expectMessage("ondemand_lowspace_error");
    TheFiles().mayWrite = {};
    EXPECT_EQ(Request("gifts"), "bundle");
}

}  // namespace

}  // namespace ringlets
