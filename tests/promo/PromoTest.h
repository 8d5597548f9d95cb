/*
 * Gives the promo tests a game whose store data, pictures and analytics all come from a loopback
 * server. A test first serves its documents, built by XmlStore or by App and Section, then calls
 * StartWith, which starts the game and returns once the store is ready. Whatever the game reads at
 * its start must therefore be set before that call. The other helpers pass the gate, collect
 * reported events and tell downloaded pictures from built-in ones.
 */
#pragma once

#include <thread>

#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "framework/utility/PasswordAES.h"
#include "promo/stores/BannerManager.h"
#include "promo/stores/BannerManagerPlus.h"
#include "services/OnlineTest.h"
#include "support/Gate.h"

namespace ringlets {

/// A game whose web service is a loopback server's, with builders for the documents that it serves.
class PromoTest : public OnlineTest {
protected:
    static constexpr const char* kXmlPath = "/getDataStore_xml.php";
    static constexpr const char* kJsonPath = "/getDataStore_json.php";
    static constexpr const char* kSheetPath = "/localizedstring/Localized_String_Online.ods";
    // ShowsADownload knows a served picture by this size alone, so it must differ from that of the
    // game's own sprites.
    static constexpr IVec2 kPictureSize{64, 30};

    PromoTest() {
        TheSettings().Set("webServiceUrl", server.Url());
        // One picture answers for each image path; a test can serve a single path differently.
        server.Serve("/img/*", Picture());
    }

    static std::string Picture() { return ToText(Image{kPictureSize, {39, 169, 161, 255}}.EncodePng()); }
    static std::string Link(const std::string& app) { return "market://details?id=org.example." + app; }

    // The kind shapes the element names: "banner" gives bannerItem and bannerTitle. The id is the
    // same for each item, so nothing may depend on it.
    std::string XmlItem(const std::string& kind, const std::string& app, const std::string& file) const {
        return Concat("<", kind, "Item><id>x</id><name>", app, "</name><", kind, "Title>", app, " title</",
                      kind, "Title><img>", server.Url("/img/" + file), "</img><link_Android>", Link(app),
                      "</link_Android><isLink>0</isLink></", kind, "Item>");
    }

    // Takes finished items, so that a test can mix its own; the overload below builds them from a
    // count.
    static std::string XmlStore(const std::string& banners, const std::string& icons,
                                const std::string& check) {
        return Concat("<listStoreDataRoot><arrayBanners>", banners,
                      "</arrayBanners><arraySections><sectionItem>", "<id>7</id><section_Icons>", icons,
                      "</section_Icons></sectionItem></arraySections><check>", check,
                      "</check></listStoreDataRoot>");
    }

    /// The banners "b0", "b1" and so on, and one icon, "icon".
    std::string XmlStore(int bannerCount, const std::string& check = "v1") const {
        std::string banners;
        for (int i = 0; i < bannerCount; ++i)
            banners += XmlItem("banner", Concat("b", i), Concat("B", i, ".png"));
        return XmlStore(banners, XmlItem("icon", "icon", "icon.jpg"), check);
    }

    Json App(const std::string& name, const std::vector<std::string>& tags = {}) const {
        Json app = {
            {"appName", name}, {"appTitle", name + " title"}, {"linkAndroid", Link(name)}, {"tags", tags}};
        // Each app gets a picture for all three types, so it can stand in any section. The paths
        // look like /img/b-roundIcon.png.
        for (const char* type : {"bannerLandscape", "bannerPortrait", "roundIcon"})
            app["assets"].push_back(
                {{"assetType", type}, {"assetPath", server.Url(Concat("/img/", name, "-", type, ".png"))}});
        return app;
    }

    // The extra members are taken by value and completed here. With no apps the section has no
    // "assets" member at all.
    static Json Section(const std::string& type, const std::vector<std::string>& apps,
                        Json members = Json::object()) {
        members["type"] = type;
        for (const std::string& app : apps) members["assets"].push_back({{"appName", app}});
        return members;
    }

    // A later call replaces the catalogue served before, which is how a test overrides its
    // fixture's. It also switches on the setting that the catalogue's store needs.
    void ServeCatalogue(const std::vector<Json>& apps, const std::vector<Json>& sections,
                        const std::string& check = "v1") {
        ServeSettings(R"({"plus_UI_active": true})");
        server.Serve(kJsonPath, JsonText({{"list", apps}, {"sections", sections}, {"checkDate", check}}));
    }

    /// Starts the game, anew if it has run, and answers the store's data once its check has ended.
    template <class Store>
    auto StartWith(const std::string& scene = "Services") {
        // The exchange returns the old value, so the first call only notes the run and each later
        // one restarts the game. Saved files and preferences outlast the restart.
        if (std::exchange(hasRun, true)) Restart();
        Load(scene);
        // The store must be ready before its instance is asked for data.
        WaitInRealTime(Store::IsReady);
        return Store::Instance()->GetDataStore();
    }

    /// Images are written in real time, which the game's clock must not outrun.
    void WaitInRealTime(const std::function<bool()>& condition) {
        WaitUntil([&] {
            // Each poll gives the background work two milliseconds of real time, however fast the
            // game's clock advances.
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
            return condition();
        });
    }

    void PassTheGate() {
        // The gate must be on screen before TapTheRightKey is called, since the right key is
        // worked out from what it shows.
        Wait(1);
        Play(TapTheRightKey() + "\nwait 2");
    }

    // Call it before the game starts. The key is encrypted with the same password and salt that
    // the game will find in its settings.
    void ServeAnalytics() {
        const std::string password = "open sesame";
        TheSettings().Set("cipherSalt", "0102030405060708");
        TheSettings().Set("analyticsApiUrl", server.Url());
        TheSettings().Set("analyticsApiEncryptedKey", PasswordAES::EncryptToString("key", password));
        TheSettings().Set("analyticsApiPassword", password);
        server.Serve("/2/httpapi", "{}");
    }

    /// The action and the label of each event of that name that has reached the analytics service.
    std::vector<std::pair<std::string, std::string>> Reported(std::string_view name) {
        std::vector<std::pair<std::string, std::string>> reports;
        // Delivers what is waiting first, then keeps the order of the events, which the tests
        // compare exactly.
        for (const Json& record : DeliverAnalytics()) {
            const Json& properties = record["event_properties"];
            if (record["event_type"] == name) reports.emplace_back(properties["action"], properties["label"]);
        }
        return reports;
    }

    // The panel is in the scene only while the gate is open, so finding it is enough.
    static bool IsGateOpen() { return static_cast<bool>(FindObject("PanelKidsControl(Clone)")); }
    static bool ShowsADownload(const SceneObject& object) {
        const auto& sprite = object.GetComponent<UiImage>()->sprite;
        // An image without a sprite shows no download. The object itself must have a UiImage.
        return sprite && sprite->PixelSize() == Vec2{kPictureSize};
    }
    static Path Saved(const std::string& name) { return Path{TheFiles().DataFolder()} / name; }
    // Counts requests, so a picture that failed to load is included.
    std::size_t Downloads() const { return server.Requests("/img/").size(); }

private:
    // Each test has a fixture of its own, so its first StartWith finds this false.
    bool hasRun = false;
};

}  // namespace ringlets
