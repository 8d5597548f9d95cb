/*
 * Tests the gallery of saved characters as it lies on disk: an index, ALL_PG.json, and for each
 * entry a data file and a picture. The tests write these files first and then load the scene,
 * whose loader reads them. They cover the limit of twelve, writes that fail, entries that must be
 * skipped and the form of the names given to new saves.
 */
#include "game/character/save/CharacterFileLoader.h"

#include "engine/platform/Files.h"
#include "game/common/Constants.h"
#include "game/scenes/BaseSceneController.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class CharacterFileLoaderTest : public GameTest {
protected:
    // Only describes a character; Store also puts its files on disk. An entry made by this alone
    // therefore stands for one whose files are lost.
    static Json Entry(const std::string& file, std::string prefab = Constants::PREFAB_ORSO) {
        return {{"PrefabName", prefab}, {"FileName", file}, {"ImageName", file + ".png"}};
    }

    /// Opens the makeover with that index on disk.
    CharacterFileLoader& Open(const std::string& index) {
        // The index must be in place before the scene loads, or the loader would start with an
        // older one or none.
        TheFiles().WriteText(folder / "ALL_PG.json", index);
        Load("Game_Scene");
        Step();
        return *FindComponent<CharacterFileLoader>();
    }

    CharacterFileLoader& OpenFullGallery() {
        Files::MakeFolder(folder / "SavedCharacters");
        Json entries = Json::array();
        // Oldest first, from Pg__0 to Pg__11, which fills the gallery to its limit.
        for (int i = 0; i < 12; ++i) entries.push_back(Store(Concat("SavedCharacters/Pg__", i, ".json")));
        return Open(JsonText({{"SavedCharacters", entries}}));
    }

    /// An entry whose files are on disk.
    Json Store(const std::string& file) const {
        Files::MakeFolder(folder / "SavedCharacters");
        // The two names are formed differently: data replaces the ending, as in Pg__0.bytes, while
        // the picture adds to the full name, as in Pg__0.json.png.
        TheFiles().WriteText(folder / DataFileName(file), "old");
        TheFiles().WriteText(folder / (file + ".png"), "old");
        return Entry(file);
    }

    // Read from disk on each call, so it shows what was really written and not what the loader
    // remembers.
    Json Index() const { return ParseJson(*Files::ReadText(folder / "ALL_PG.json"))->at("SavedCharacters"); }

    // Must stay above `oldest`, which is built from it, because members are initialised in the
    // order they are declared.
    const Path folder = TheFiles().DataFolder();
    const Path oldest[2] = {folder / "SavedCharacters/Pg__0.bytes",
                            folder / "SavedCharacters/Pg__0.json.png"};
};

TEST_F(CharacterFileLoaderTest, TheThirteenthCharacterPushesOutTheOldest) {
    CharacterFileLoader& loader = OpenFullGallery();
    SaveIntent intent = loader.PlanSave();
    // The intent is begun before the write and ended after it. Once it has ended,
    // save_in_progress.json must be gone.
    ASSERT_TRUE(intent.Begin());
    ASSERT_TRUE(loader.SaveBigFile());
    intent.End();
    const Json index = Index();
    ASSERT_EQ(index.size(), 12u);
    // The new character goes to the back and the front one drops out, so what was second is now
    // first and the count stays at twelve.
    EXPECT_EQ(index[0]["FileName"], "SavedCharacters/Pg__1.json");
    EXPECT_EQ(index[11]["name"], "PERSONAGGIO_111");
    EXPECT_EQ(index[11]["ImageName"], CharacterDataHandler::Instance()->GetFilename() + ".png");
    for (const Path& file : oldest) EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(folder / "save_in_progress.json"));
}

TEST_F(CharacterFileLoaderTest, AFailedWriteLosesNothing) {
    CharacterFileLoader& loader = OpenFullGallery();
    const Json before = Index();
    // Lets a file be opened but not filled, which is how a full disk would look. Neither the
    // loader's list nor the index on disk may lose the oldest entry by it.
    TheFiles().mayWrite = [](const Path&, Files::WriteStep step) { return step != Files::WriteStep::Fill; };
    EXPECT_FALSE(loader.SaveBigFile());
    EXPECT_EQ(loader.Entries().front().cData.Filename, "SavedCharacters/Pg__0.json");
    EXPECT_EQ(Index(), before);

    TheFiles().mayWrite = nullptr;
    BaseSceneController& scene = *FindComponent<BaseSceneController>();
    ASSERT_TRUE(scene.SaveCharacter("SavedCharacters/tmp_pg"));
    TheFiles().mayWrite = [](const Path&, Files::WriteStep step) { return step != Files::WriteStep::Fill; };
    // The first save left a good file under this name. After the failed one there must be none,
    // neither the old data nor a half-written file.
    EXPECT_FALSE(scene.SaveCharacter("SavedCharacters/tmp_pg"));
    Play("expect no file SavedCharacters/tmp_pg.bytes");
}

TEST_F(CharacterFileLoaderTest, EntriesThatLeadElsewhereAreSkipped) {
    // Each of the first seven breaks a different rule: climbing out of the folder, an absolute
    // path, the parent folder itself, another folder, a prefab that is no character, a number in
    // place of an object, and files that are not there.
    const Json entries = {Entry("SavedCharacters/../preferences.json"),
                          Entry("/etc/passwd"),
                          Entry("SavedCharacters/.."),
                          Entry("Other/a.json"),
                          Entry("SavedCharacters/a.json", "ThemeManager"),
                          7,
                          Entry("SavedCharacters/lost.json"),
                          Store("SavedCharacters/good.json")};
    const auto& read = Open(JsonText({{"SavedCharacters", entries}})).Entries();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].cData.Filename, "SavedCharacters/good.json");
}

TEST_F(CharacterFileLoaderTest, AnUnreadableIndexStillGivesTheCharacterANewName) {
    // The number in a name starts 28,800 seconds, or eight hours, after the Unix epoch:
    // 1,700,028,800 becomes 1,700,000,000. The half second gives the digits after the point.
    TheClock().SetUnixTime(1'700'028'800.5);
    Open("{ broken");
    EXPECT_THAT(CharacterDataHandler::Instance()->GetFilename(),
                testing::MatchesRegex(R"(SavedCharacters/Pg__1700000000\.[0-9]{1,5}\.json)"));
}

TEST_F(CharacterFileLoaderTest, TheNamesThatASaveGivesHaveTheirOwnFormAndNoOtherNameHasIt) {
    CharacterDataHandler::Instance()->SetCharacterToLoad({Constants::PREFAB_ORSO, ""});
    // Seconds of now, of before the names' count began, and of far ahead: each writes its number differently.
    for (const double seconds : {1'700'028'800.5, 0.0, 1e20}) {
        TheClock().SetUnixTime(seconds);
        CharacterFileLoader::SetUniqueName();
        const std::string recorded = CharacterDataHandler::Instance()->GetFilename();
        const std::pair<std::string, SaveName> names[] = {{recorded, SaveName::Recorded},
                                                          {DataFileName(recorded), SaveName::Data},
                                                          {PhotoName(recorded), SaveName::Photo}};
        for (const auto& [name, form] : names) {
            // Checks all nine pairs of name and form. A name must match its own form and neither
            // of the other two.
            for (const auto& other : names)
                EXPECT_EQ(HasSaveForm(other.first, form), other.first == name) << other.first;
        }
    }
    // Near misses for a data file: no number, a leftover .json, a slash inside the number, another
    // folder, and a number that is not finite.
    for (const char* name :
         {"SavedCharacters/Pg__.bytes", "SavedCharacters/Pg__1.json.bytes", "SavedCharacters/Pg__1/2.bytes",
          "Other/Pg__1.bytes", "SavedCharacters/Pg__inf.bytes"})
        EXPECT_FALSE(HasSaveForm(name, SaveName::Data)) << name;
}

}  // namespace

}  // namespace ringlets
