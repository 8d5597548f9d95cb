/*
 * Feeds the platform services, from touches and files to web requests and links, with awkward
 * input and compares what comes back with fixed answers. Finger events are queued on TheInput and
 * become visible through Step, one phase per frame. Failing writes are staged through the
 * `mayWrite` hook of TheFiles, and web requests go to a LoopbackServer that the test sets up
 * itself.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Xml.h"
#include "engine/platform/Zip.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ringlets {
namespace {

using testing::ElementsAre;
using PlatformTest = GameTest;

// Six events arrive before a single step and must come out over four frames. The move gets no
// frame of its own, but its position shows in the end at 12. The second tap waits for the first to
// finish and counts as tap 2.
TEST_F(PlatformTest, TapsWithinOneFrameAreSpreadSoThatNoPhaseIsLost) {
    for (int tap = 0; tap < 2; ++tap) {
        TheInput().FingerDown(0, {10, 10});
        TheInput().FingerMove(0, {12, 10});
        TheInput().FingerUp(0);
    }
    std::vector<std::string> frames;
    for (Step(); !TheInput().Touches().empty(); Step()) {
        const Touch touch = TheInput().Touches().front();
        frames.push_back(Concat(EnumName(touch.phase), " at ", touch.position.x, " tap ", touch.tapCount));
    }
    EXPECT_THAT(frames, ElementsAre("Began at 10 tap 1", "Ended at 12 tap 1", "Began at 10 tap 2",
                                    "Ended at 12 tap 2"));
}

TEST_F(PlatformTest, APauseCancelsTheFingersThatAreDown) {
    Play("down 0 0.5,0.5\npause\nresume");
    EXPECT_EQ(TheInput().Touches().at(0).phase, TouchPhase::Canceled);
    // The finger was cancelled by the pause, so its later moves must not bring the touch back.
    Play("move 0 0.1,0.1 0.1");
    EXPECT_THAT(TheInput().Touches(), testing::IsEmpty());
}

// The finger is gone before any frame has seen it. Its beginning is still reported, and the next
// frame has no touch at all, neither ended nor cancelled.
TEST_F(PlatformTest, AVanishingFingerStillBeginsAndThenLeavesWithNoEnd) {
    TheInput().FingerDown(0, {10, 10});
    TheInput().FingerVanish(0);
    Step();
    EXPECT_EQ(TheInput().Touches().at(0).phase, TouchPhase::Began);
    Step();
    EXPECT_THAT(TheInput().Touches(), testing::IsEmpty());
}

TEST_F(PlatformTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder folder;
    ASSERT_TRUE(TheFiles().WriteText(folder / "save", "old"));
    for (const auto failing : {Files::WriteStep::Create, Files::WriteStep::Fill, Files::WriteStep::Rename}) {
        // Refuses one step of the write at a time and lets the others pass.
        TheFiles().mayWrite = [failing](const Path&, Files::WriteStep step) { return step != failing; };
        EXPECT_FALSE(TheFiles().WriteText(folder / "save", "new"));
        EXPECT_EQ(Files::ReadText(folder / "save"), "old");
        // The single entry is "save" itself; a leftover temporary file would be a second one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.Location()}, {}), 1);
    }
    EXPECT_EQ(Files::Read(folder.Location()), std::nullopt);
}

TEST_F(PlatformTest, PreferencesKeepTheirTypesAndExactValuesAcrossRuns) {
    // Floats of this size are 128 apart, so a value stored with too few digits would come back as
    // a different one.
    ThePreferences().SetFloat("moment", 1.7983e9f);
    ThePreferences().SetFloat("whole", 3);
    ThePreferences().SetString("text", "7");
    // The failed save must not make the values count as stored: they still have to be there after
    // the restart.
    TheFiles().mayWrite = [](auto...) { return false; };
    EXPECT_FALSE(ThePreferences().Save());
    TheFiles().mayWrite = nullptr;
    Restart();
    EXPECT_EQ(ThePreferences().GetFloat("moment"), 1.7983e9f);
    EXPECT_EQ(ThePreferences().GetFloat("whole"), 3);
    // A text that looks like a number is not converted, so the fallback is returned.
    EXPECT_EQ(ThePreferences().GetInt("text", -1), -1);

    // The file is cut off in the middle of its JSON. A fresh Preferences must then start without
    // the old keys and not throw.
    TheFiles().WriteText(TheFiles().DataFolder() + "/preferences.json", "{\"cut");
    EXPECT_FALSE(Preferences{}.HasKey("text"));
}

TEST_F(PlatformTest, ADamagedArchiveGivesNothingOrItsTrueContent) {
    const Bytes content = ToBytes("the quick brown lion combs the lazy llama, the quick brown lion");
    const Bytes archive = ZipOneEntry("a.bytes", content).value();
    EXPECT_EQ(UnzipEntry(archive, "a.bytes"), content);
    for (std::size_t i = 0; i < archive.size(); ++i) {
        Bytes flipped = archive;
        flipped[i] ^= 0x55;
        // Damage to a byte that does not affect the content, such as one in the entry's name, may
        // go unnoticed. An empty result passes too, through value_or; wrong content does not.
        EXPECT_EQ(UnzipFirstEntry(flipped).value_or(content), content) << i;
        EXPECT_EQ(UnzipFirstEntry(std::span{archive}.first(i)), std::nullopt) << i;
    }
    // One byte over the limit, and all zeros, so the archive itself stays tiny.
    EXPECT_EQ(UnzipFirstEntry(ZipOneEntry("bomb", Bytes(kLargestZipEntry + 1)).value()), std::nullopt);
}

TEST(XmlTest, KeepsPrefixesAndSpacesAndExpandsNoEntities) {
    const auto root = ParseXml(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"
                               R"(<t:a t:n="1"><p>x &amp; <b>y</b> <b>&e;</b></p></t:a>)");
    EXPECT_EQ(root.value().Attribute("t:n"), "1");
    // The text of nested elements is joined with the space between them kept, and the declared
    // entity stays as written, so no file is read for it.
    EXPECT_EQ(root->Child("p")->InnerText(), "x & y &e;");

    std::string deep;
    // Nesting this deep has to be refused as an error rather than followed down until the stack
    // runs out.
    for (int i = 0; i < 5000; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& text : {deep, std::string{"<a><b></a>"}, std::string{}})
        EXPECT_FALSE(ParseXml(text));
}

TEST_F(PlatformTest, HttpTellsItsEndingsApart) {
    LoopbackServer server;
    server.Serve("/echo", [](const auto& request) {
        return LoopbackServer::Reply{request.method + " " + request.body};
    });
    server.Serve("/gone", "why", 404);
    server.Serve("/slow", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds{400});
        return LoopbackServer::Reply{};
    });
    // A space becomes %20, é becomes its two UTF-8 bytes, and an empty value keeps its equals
    // sign.
    EXPECT_EQ(Await(SendHttp(HttpRequest::PostForm(server.Url("/echo"), {{"a b", "&é"}, {"c", ""}}))).body,
              "POST a%20b=%26%C3%A9&c=");
    EXPECT_EQ(SendHttpAndWait({.method = "PUT", .url = server.Url("/echo"), .body = "x"}).body, "PUT x");

    const HttpResponse gone = Await(SendHttp(HttpRequest::Get(server.Url("/gone"))));
    EXPECT_EQ(gone.result, HttpResult::ProtocolError);
    EXPECT_EQ(gone.error + ": " + gone.body, "HTTP/1.1 404 Not Found: why");
    // An empty address, a dead one, a scheme that is not for the web and a reply that takes 0.4 s
    // against a limit of 0.1 s all end the same way, unlike the 404 above, which did get an
    // answer.
    for (const std::string& url :
         std::vector<std::string>{"", LoopbackServer::kDeadUrl, "file:///etc/passwd", server.Url("/slow")}) {
        EXPECT_EQ(Await(SendHttp({.url = url, .timeout = 0.1f})).result, HttpResult::ConnectionError) << url;
    }
}

TEST_F(PlatformTest, OnlyWebMailAndStoreLinksOpen) {
    // The scheme is matched without regard to case, while a line break inside an otherwise good
    // address is enough to refuse it.
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:x", "http://a\nb", "HTTPS://a", "mailto:a@b"})
        OpenUrl(url);
    EXPECT_THAT(driver.OpenedLinks(), ElementsAre("HTTPS://a", "mailto:a@b"));
}

TEST(DeviceTest, LocalesNameTheirLanguagesAndWindowsGetBars) {
    EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), "Portuguese");
    EXPECT_EQ(LanguageOfLocale("zh_TW"), "ChineseTraditional");
    // The code starts with "fi", so a match on two letters would wrongly give Finnish.
    EXPECT_EQ(LanguageOfLocale("fil_PH"), "Unknown");
    // The height limits the scale to 640 / 1280 = 0.5, giving a width of 360 and bars of (1000 -
    // 360) / 2 = 320 on each side.
    EXPECT_EQ(Letterbox({720, 1280}, {1000, 640}), (Rect{320, 0, 360, 640}));
}

}  // namespace
}  // namespace ringlets
