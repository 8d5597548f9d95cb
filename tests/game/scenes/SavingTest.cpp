/*
 * Plays a save of a character from the photo to the gallery and checks what the data folder holds
 * afterwards. The tests seed a gallery, go to the photo scene and tap Accept, while the mayWrite
 * hook is asked before a file step and can refuse it, count it or copy the folder as a killed game
 * would leave it. The index ALL_PG.json decides what counts as saved, and save_in_progress.json is
 * the record that lets a later save or start clean up. Hooks capture locals of the test, so they
 * must be cleared before those go out of scope.
 */
#include "drive/TemporaryFolder.h"
#include "engine/assets/DataFolders.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/storage/JSONSerializer.h"
#include "framework/storage/Serializer.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/scenes/gallery/RopeScroller.h"
#include "game/scenes/gallery/SingleGalleryElement.h"
#include "game/scenes/photo/PhotoFiles.h"
#include "support/GameTest.h"
#include "support/Gate.h"

namespace ringlets {

namespace {

// The data folder has a subfolder with the saves, and a plain copy of a folder would leave the
// files in that subfolder out.
constexpr auto kRecursive = std::filesystem::copy_options::recursive;

// A place with no photo still exists as an element of the scene, so the tests count sprites and
// not elements.
bool IsHung(const Ref<SingleGalleryElement>& place) {
    return place->GetComponent<SpriteRenderer>()->sprite != nullptr;
}

class SavingTest : public GameTest {
protected:
    void TearDown() override {
        // The test's locals are gone by now, and a hook left behind by a test that ended early may
        // still refer to them. It has to go before the base class tears the game down, in case
        // that writes a file.
        TheFiles().mayWrite = nullptr;
        GameTest::TearDown();
    }

    static Path Folder() { return TheFiles().DataFolder(); }

    /// A gallery of `count` clowns called "Pg__0" onwards.
    static void FillGallery(int count) {
        // The folder must be there before the photos and the data go into it, and it is there even
        // for a count of 0.
        Files::MakeFolder(Folder() / "SavedCharacters");
        Json entries = Json::array();
        for (int i = 0; i < count; ++i) {
            // One name leads to all three parts of a save: Pg__0.json gives the data file
            // Pg__0.bytes, the photo Pg__0.json.png and the entry in the index. Entries are
            // appended in counting order, which the game takes as oldest first, so Pg__0 is the
            // first to be pushed out.
            const std::string name = Concat("SavedCharacters/Pg__", i, ".json");
            TheFiles().Write(PhotoPath(name), Image{{8, 8}, {255, 0, 0, 255}}.EncodePng());
            TheFiles().Write(Folder() / DataFileName(name),
                             LoadTextResource("PERSONAGGIO_CHIRURGO_base").value());
            entries.push_back(
                {{"PrefabName", "PERSONAGGIO_CHIRURGO"}, {"FileName", name}, {"ImageName", name + ".png"}});
        }
        TheFiles().WriteText(Folder() / "ALL_PG.json", JsonText({{"SavedCharacters", entries}}));
    }

    /// The recorded names in the index; each must have its photo and its data, whole.
    static std::vector<std::string> Gallery() {
        // The index has to exist and parse here, so a damaged one does not pass for an empty
        // gallery.
        const Json index = ParseJson(Files::ReadText(Folder() / "ALL_PG.json").value()).value();
        std::vector<std::string> names;
        for (const Json& entry : Member(index, "SavedCharacters")) {
            names.push_back(AsString(entry["FileName"]));
            EXPECT_TRUE(PhotoSprite(PhotoPath(names.back()))) << names.back();
            // Unpacking and parsing the data notices a file that is there but cut short, which a
            // check for existence would miss.
            EXPECT_TRUE(ParseJson(JSONSerializer::LoadCompress(Folder() / DataFileName(names.back()))));
        }
        return names;
    }

    // Changes the index alone and leaves the photos and data as they are, so that a test can make
    // the two disagree. The edit gets the array by reference, and what it leaves there is written
    // back.
    static void EditIndex(const std::function<void(Json& entries)>& edit) {
        Json index = ParseJson(Files::ReadText(Folder() / "ALL_PG.json").value()).value();
        edit(index["SavedCharacters"]);
        TheFiles().WriteText(Folder() / "ALL_PG.json", JsonText(index));
    }

    /// The files of the data folder and of the save folder, relative to the data folder.
    static std::set<std::string> FilesOnDisk() {
        std::set<std::string> files;
        for (const Path& folder : {Folder(), Folder() / "SavedCharacters"}) {
            for (const auto& file : std::filesystem::directory_iterator{folder}) {
                // Folders are skipped and not entered, so a file inside a folder called
                // Pg__7.bytes does not show up in the result. Tests that plant such a folder check
                // its content separately.
                if (file.is_regular_file()) files.insert(file.path().lexically_relative(Folder()).string());
            }
        }
        return files;
    }

    /// Files that the game made and lost track of: saved files that the index does not list, and any
    /// other file that was not there `before`. The photo scene's working copy may stay.
    static std::vector<std::string> Strays(const std::set<std::string>& before) {
        // The working copy is in the list from the start, so it is not a stray whether or not it
        // exists.
        std::set<std::string> listed{"SavedCharacters/tmp_pg.bytes"};
        // An entry accounts for two files: Pg__3.json covers Pg__3.bytes and Pg__3.json.png.
        // Gallery() also checks on the way that both can be read.
        for (const std::string& name : Gallery()) listed.insert({DataFileName(name), name + ".png"});
        std::vector<std::string> strays;
        for (const std::string& file : FilesOnDisk()) {
            const bool isSave = file.starts_with("SavedCharacters/");
            // Having been there before excuses a file outside the save folder but not one inside
            // it. If Pg__0 has been pushed out of the index, a Pg__0.bytes that is still there is
            // a stray although it is in `before`.
            if (!listed.contains(file) && (isSave || !before.contains(file))) strays.push_back(file);
        }
        return strays;
    }

    /// A file that no save made, and the folders above it.
    static void Put(const Path& file) {
        // Creating the parents lets a caller turn the name of a save's file into a folder, by
        // asking for Pg__7.bytes/kept.txt.
        Files::MakeFolder(file.parent_path());
        TheFiles().WriteText(file, "not a save's");
    }

    /// The text of a record of a save of an entry that the index does not list, with those changes.
    static std::string Record(const Json& changes) {
        Json record = {{"index", "ALL_PG.json"},
                       {"entry", "SavedCharacters/Pg__9.json"},
                       {"creates", Json::array()},
                       {"removes", Json::array()}};
        // The update replaces whole values at the top level and adds keys that the defaults lack,
        // such as "leftovers". A "creates" in the changes therefore takes the place of the empty
        // list and is not merged into it.
        record.update(changes);
        return JsonText(record);
    }

    // Ends with a fresh photo on screen, so that the next tap on Accept starts the save. It loads
    // the scene itself and can thus be called from wherever the last save left the game.
    void GoToThePolaroid() {
        ThePreferences().SetInt(Constants::TUTORIAL, 1);
        Load("Game_Scene");
        Play("wait 2\ntap PhotoCorner\nuntil scene Photo_Scene\ntap Shutter\nwait 1.5");
    }
};

TEST_F(SavingTest, WhicheverWriteFailsTheGalleryStaysAsItWasAndTheChildCanTryAgain) {
    FillGallery(12);
    const auto before = Gallery();
    GoToThePolaroid();
    // Writes preferences.json now if it is not there yet. If it first appeared during a save,
    // Strays() would report it as new.
    ThePreferences().Save();
    const auto filesBefore = FilesOnDisk();

    int failures = 0;
    // Round n lets n steps pass and refuses the one after them, so the point of failure moves
    // through the save one step at a time until the gallery changes in spite of the refusal.
    for (; Gallery() == before; ++failures) {
        int stepsLeft = failures;
        // The count passes zero just once, so a single step is refused and later ones go through.
        // With 2 left the answers are yes, yes, no, yes, which leaves the game able to write while
        // it cleans up.
        TheFiles().mayWrite = [&](const Path&, Files::WriteStep) { return stepsLeft-- != 0; };
        Play("tap Accept\nwait 0.2");
        TheFiles().mayWrite = nullptr;
        // The refused step came after the new index was in place, so the save counts as done.
        // Leaving before the increment keeps `failures` at the number of rounds that left the
        // gallery unchanged.
        if (Gallery() != before) break;
        // What the failed save had made is gone already, with no start in between.
        EXPECT_THAT(Strays(filesBefore), testing::IsEmpty()) << failures;
        // The message has to come and go before the shutter works on a new photo, which the next
        // round needs.
        Play("until text \"Check your device's disk\"\nuntil no text disk\nwait 1\ntap Shutter\nwait 1.5");
    }
    EXPECT_EQ(failures,
              10);  // three steps each for the record of the save, the photo and the index; the move
    Play("until scene Gallery_Scene");
    // Twelve photos fill the gallery, so the new one pushes out the oldest and the second oldest
    // moves to the front.
    EXPECT_EQ(Gallery().size(), 12u);
    EXPECT_EQ(Gallery().front(), before[1]);
}

TEST_F(SavingTest, EachWriteOnTheWayToTheGalleryMayFailAndNeitherPhotoNorPlaceIsLost) {
    int writes = 0;
    // The bound comes from the round before. A round with a refused write ends with `writes` at
    // failing + 1 or more and so earns another round; the first round with nothing left to refuse
    // ends with `writes` no greater than `failing` and is the last.
    for (int failing = 0; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        for (const auto& file : std::filesystem::directory_iterator{Folder()})
            std::filesystem::remove_all(file);
        // The game has to start anew on the emptied folder, or it would carry what it knows of the
        // last round into this one.
        Restart();
        FillGallery(12);
        const auto before = Gallery();
        GoToThePolaroid();
        // As if this photo earned the clown's place.
        CharacterDataHandler::Instance()->SetCurrentPref("PrefClown");

        // Counting begins with the tap on Accept, so the files written by the setup do not shift
        // the number of the failing write.
        writes = 0;
        TheFiles().mayWrite = [&](const Path&, Files::WriteStep) { return writes++ != failing; };
        Play("tap Accept\nwait 0.2");
        // An unchanged gallery means that the write failed before the index was replaced. The game
        // must then still be in the photo scene, and a second photo is taken with the hook gone.
        // Otherwise the first save holds, and the hook stays on until the gallery has lit the
        // place.
        if (Gallery() == before) {
            Play("until text \"Check your device's disk\"\nexpect scene Photo_Scene");
            TheFiles().mayWrite = nullptr;
            Play("until no text disk\nwait 1\ntap Shutter\nwait 1.5\ntap Accept");
        }
        Play("until object Clown/Lit");
        TheFiles().mayWrite = nullptr;
        const auto after = Gallery();
        EXPECT_EQ(after.size(), 12u);
        EXPECT_EQ(after.front(), before[1]);
        // A new Preferences object is asked, not the running game's, so a value that never left
        // the game's memory does not count.
        EXPECT_EQ(Preferences{}.GetInt("PrefClown"), 1);
    }
    // Three steps each for the record, the photo, the index, the place and the preferences that the gallery
    // changes; one each for the move of the character, the two files pushed out and the record's removal.
    EXPECT_GE(writes, 19);
}

// One uninterrupted save supplies the states of many killed ones. The hook copies the folder
// before each step, and afterwards the game is started from those copies in turn.
TEST_F(SavingTest, AtEveryStepOfASaveTheGalleryOnDiskIsWhollyOldOrWhollyNewAndTheNextStartTidiesUp) {
    FillGallery(12);
    const auto before = Gallery();
    GoToThePolaroid();
    ThePreferences().Save();
    const auto filesBefore = FilesOnDisk();

    // What is on disk before each step is what a killed process would leave.
    std::set<std::vector<std::string>> seen;
    const TemporaryFolder killed;
    int steps = 0;
    TheFiles().mayWrite = [&](const Path&, Files::WriteStep) {
        // Equal galleries collapse in the set, so it ends up with the distinct states that were
        // seen. Reading the gallery here also checks at this very step that the listed entries
        // have their photo and data.
        seen.insert(Gallery());
        std::filesystem::copy(Folder(), killed / std::to_string(steps++), kRecursive);
        return true;
    };
    Play("tap Accept\nuntil scene Gallery_Scene");
    TheFiles().mayWrite = nullptr;
    // Two states and no third: the list goes from old to new in one step. Since the new state must
    // have been seen by the hook, at least one step comes after the index is replaced.
    EXPECT_THAT(seen, testing::UnorderedElementsAre(before, Gallery()));
    EXPECT_FALSE(Files::Exists(PhotoPath(before[0])));
    EXPECT_FALSE(Files::Exists(Folder() / DataFileName(before[0])));
    EXPECT_THAT(Strays(filesBefore), testing::IsEmpty());
    // The record, the photo and the index each take three steps, and there are the move, the two files
    // pushed out and the record's removal.
    EXPECT_GE(steps, 13);

    // The game starts again from each, with nothing left of the save but what the gallery lists; it hangs
    // twelve photos and reopens the newest.
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(killed / std::to_string(step), Folder(), kRecursive);
        // The folder was swapped beneath a running game, and the restart makes it read the copied
        // files and tidy up before anything is checked.
        Restart();
        EXPECT_THAT(Strays(filesBefore), testing::IsEmpty());
        Load("Gallery_Scene");
        Wait(1);
        // Twelve holds for both states, because the save replaced one photo by another.
        EXPECT_EQ(std::ranges::count_if(FindComponents<SingleGalleryElement>(), IsHung), 12);
        Play("tap \"Upper/Line/Knot 1\"\nwait 1.5\ntap Accept\nuntil scene Game_Scene");
    }
}

TEST_F(SavingTest, SavesKilledOneAfterAnotherDoNotGrowTheFolder) {
    FillGallery(12);
    const auto before = Gallery();
    std::set<std::string> afterFirstKill;
    const TemporaryFolder killed;
    const Path snapshot = killed / "data";
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE(kill);
        GoToThePolaroid();
        // Taken anew for each kill, after the photo has been made, so that the comparison covers
        // what this save added.
        const auto filesBefore = FilesOnDisk();
        // Killed while the new index is half written.
        TheFiles().mayWrite = [&](const Path& path, Files::WriteStep step) {
            // The hook runs before the step, so the copy shows the new index begun but not filled.
            // The save itself runs on to the end, and its result is thrown away below in favour of
            // the copy.
            if (path.filename() == "ALL_PG.json" && step == Files::WriteStep::Fill)
                std::filesystem::copy(Folder(), snapshot,
                                      kRecursive | std::filesystem::copy_options::overwrite_existing);
            return true;
        };
        Play("tap Accept\nuntil scene Gallery_Scene");
        TheFiles().mayWrite = nullptr;
        // The game must be closed before its folder is replaced, so that anything it writes on the
        // way out goes with the old folder.
        driver.Quit();
        std::filesystem::remove_all(Folder());
        // Moving the copy, not duplicating it, leaves the next kill with no old snapshot to mix
        // with. A rename needs both folders on the same file system.
        std::filesystem::rename(snapshot, Folder());
        Restart();
        EXPECT_THAT(Strays(filesBefore), testing::IsEmpty());
        // The first kill sets the measure, since it may leave a working copy that was not there at
        // the beginning. The later four must end with exactly the same files.
        if (kill == 0) afterFirstKill = FilesOnDisk();
        EXPECT_EQ(FilesOnDisk(), afterFirstKill);
        // The index was not replaced yet when the copy was made, so the new photo is in none of
        // the later rounds either.
        EXPECT_EQ(Gallery(), before);
    }
}

TEST_F(SavingTest, ARecordOnDiskDeletesNoFileThatNoSaveMadeAndIsGoneAfterTheStart) {
    FillGallery(2);
    ThePreferences().Save();
    const TemporaryFolder outside;
    const Path canary = outside / "canary";
    const Path folder = Folder() / "SavedCharacters/Pg__7.bytes";
    // A parent's files, the photo scene's working copy, and a folder with the name of a save's file.
    for (const Path& file :
         {canary, Folder() / "SavedCharacters/planted.png", Folder() / "SavedCharacters/Pg__notes.txt",
          Folder() / "SavedCharacters/tmp_pg.bytes", folder / "kept.txt"})
        Put(file);
    // Taken after planting the files but before any record is written. Equality with this set
    // therefore demands both that nothing was deleted and that the record itself is gone.
    const auto before = FilesOnDisk();
    const std::string index = Files::ReadText(Folder() / "ALL_PG.json").value();

    // A record to start the game with, and whether the index beside it is cut in half.
    struct Row {
        std::string record;
        bool isIndexDamaged = false;
    };
    // The first record breaks off in the middle of a name. The second is whole and names files of
    // Pg__1, but with a damaged index nobody can tell whether that entry is listed, so its files
    // have to stay.
    std::vector<Row> rows{
        {R"({"index": "ALL_PG.json", "entry": "SavedCharac)"},
        {Record(
             {{"entry", "SavedCharacters/Pg__1.json"},
              {"creates", Json::array({"SavedCharacters/Pg__1.bytes", "SavedCharacters/Pg__1.json.png"})}}),
         true}};
    // Any index but the gallery's lists none of its files.
    for (const char* other : {"../ALL_PG.json", "preferences.json", "save_in_progress.json",
                              "SavedCharacters", "all_pg.json", "lost.json", ""}) {
        // These name real files of both entries. If the wrong index were believed, Pg__0 would
        // seem unlisted and lose its files, or Pg__1 would lose its data.
        rows.push_back({Record(
            {{"index", other},
             {"entry", "SavedCharacters/Pg__0.json"},
             {"creates", Json::array({"SavedCharacters/Pg__0.bytes", "SavedCharacters/Pg__0.json.png"})},
             {"removes", Json::array({"SavedCharacters/Pg__1.bytes"})}})});
    }
    // Begins with the folder of the saves like a proper name, then climbs out of it with ".." to
    // the file outside. A check of the beginning alone would let it through.
    const std::string fromSaves =
        ("SavedCharacters" / canary.lexically_relative(Folder() / "SavedCharacters")).string();
    // Each name breaks a different rule: an absolute path, two that climb out of the folder, one
    // without the prefix of a save, one with a foreign ending, the working copy, and a folder
    // where a file is expected.
    const std::string names[] = {canary.string(),
                                 fromSaves,
                                 "SavedCharacters/../preferences.json",
                                 "SavedCharacters/planted.png",
                                 "SavedCharacters/Pg__notes.txt",
                                 "SavedCharacters/tmp_pg.bytes",
                                 "SavedCharacters/Pg__7.bytes"};
    // Each list beside an entry for which it is acted on: what the save made when the index does not list the
    // entry, what it pushed out when it does, and the leftovers always.
    const std::pair<const char*, const char*> lists[] = {{"creates", "SavedCharacters/Pg__9.json"},
                                                         {"removes", "SavedCharacters/Pg__1.json"},
                                                         {"leftovers", "SavedCharacters/Pg__9.json"}};
    for (const auto& [list, entry] : lists) {
        // Three lists with seven names make 21 rows, and with the 9 above the game starts 30
        // times.
        for (const std::string& name : names)
            rows.push_back({Record({{"entry", entry}, {list, Json::array({name})}})});
    }

    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        // The index is written again for each row, so that a halved one does not reach the next.
        TheFiles().WriteText(Folder() / "ALL_PG.json",
                             row.isIndexDamaged ? index.substr(0, index.size() / 2) : index);
        TheFiles().WriteText(Folder() / "save_in_progress.json", row.record);
        Restart();
        EXPECT_EQ(FilesOnDisk(), before);
        EXPECT_TRUE(Files::Exists(canary));
        // FilesOnDisk() does not look inside this folder, so its content needs a check of its own.
        EXPECT_TRUE(Files::Exists(folder / "kept.txt"));
    }
}

TEST_F(SavingTest, ARecordThatNamesAFolderCostsNoLaterSaveItsPhotoAndGoesWithThem) {
    FillGallery(1);
    const Path folder = Folder() / "SavedCharacters/Pg__7.bytes";
    // With a file inside, the folder cannot be deleted as if it were a file of a save, so an
    // attempt to clean it up has to be given up at some point.
    Put(folder / "kept.txt");
    const std::string records[] = {
        Record({{"creates", Json::array({"SavedCharacters/Pg__7.bytes", "SavedCharacters/tmp_pg.bytes"})}}),
        Record({{"leftovers", Json::array({"SavedCharacters/Pg__7.bytes"})}})};
    // Starts with the one seeded photo. Each record is followed by two saves, so the gallery must
    // grow to 3 and then to 5.
    std::size_t saved = 1;
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        GoToThePolaroid();
        // Found by the save, as if an earlier one of this run had left it.
        TheFiles().WriteText(Folder() / "save_in_progress.json", record);
        Play("tap Accept\nuntil scene Gallery_Scene");
        GoToThePolaroid();
        // The first save may still carry the hopeless name along, but after the second no record
        // is left.
        Play("tap Accept\nuntil scene Gallery_Scene\nexpect no file save_in_progress.json");
        EXPECT_EQ(Gallery().size(), saved += 2);
        EXPECT_TRUE(Files::Exists(folder / "kept.txt"));
    }
}

TEST_F(SavingTest, AFolderWhereTheRecordGoesIsSetAsideAndSavingWorksAgain) {
    FillGallery(1);
    Files::MakeFolder(Folder() / "save_in_progress.json");
    // A folder with content cannot simply be overwritten or removed without losing something,
    // which is what the search below looks for.
    TheFiles().WriteText(Folder() / "save_in_progress.json/kept.txt", "kept");
    Restart();
    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    EXPECT_EQ(Gallery().size(), 2u);
    const auto isKept = [](const std::filesystem::directory_entry& file) {
        return file.path().filename() == "kept.txt" && Files::ReadText(file.path()) == "kept";
    };
    // The search covers the whole tree, since the test does not fix the name or place that the
    // folder gets. The text is compared as well, so an emptied file does not pass.
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::recursive_directory_iterator{Folder()}, isKept));
}

TEST_F(SavingTest, ARemovalThatFailedIsDoneByTheNextSaveOfTheSameRun) {
    FillGallery(12);
    GoToThePolaroid();
    ThePreferences().Save();
    const auto filesBefore = FilesOnDisk();
    // The oldest photo cannot be removed until the second save has written its record, which then carries it.
    int records = 0;
    TheFiles().mayWrite = [&](const Path& path, Files::WriteStep step) {
        if (path.filename() == "save_in_progress.json" && step == Files::WriteStep::Fill) ++records;
        // Refuses whatever is done to this one photo, removal included, until the record has been
        // filled for the second time. Other files are not affected, so both saves succeed.
        return path.filename() != "Pg__0.json.png" || records >= 2;
    };
    Play("tap Accept\nuntil scene Gallery_Scene");
    // Shows that the removal was really refused; without this the rest would prove nothing.
    Play("expect file SavedCharacters/Pg__0.json.png");

    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    TheFiles().mayWrite = nullptr;
    // No restart has happened yet, so the second save itself must have removed the photo that the
    // first one could not.
    EXPECT_THAT(Strays(filesBefore), testing::IsEmpty());
    // The second start checks that the first one left nothing behind that would bring a file or a
    // record back.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_THAT(Strays(filesBefore), testing::IsEmpty());
    }
    Play("expect no file SavedCharacters/Pg__0.json.png\nexpect no file save_in_progress.json");
}

TEST_F(SavingTest, ADiskThatWasFullAllAlongTakesTheFirstTryAfterRoomIsMade) {
    FillGallery(1);
    // Set before the way to the photo, so writes made while entering the photo scene fail as well
    // as those of the save. The retry may not rely on anything from that time being on disk.
    TheFiles().mayWrite = [](const Path&, Files::WriteStep) { return false; };
    GoToThePolaroid();
    Play("tap Accept\nuntil text disk\nuntil no text disk\nwait 1\ntap Shutter\nwait 1.5");
    TheFiles().mayWrite = nullptr;
    Play("tap Accept\nuntil scene Gallery_Scene");
    EXPECT_EQ(Gallery().size(), 2u);
}

TEST_F(SavingTest, ACharacterLeftHalfSavedByAnEarlierGameIsNotSavedInPlaceOfThisOne) {
    FillGallery(1);
    TheFiles().WriteText(Folder() / "SavedCharacters/tmp_pg.bytes", "left by a game that was stopped");
    // Refuses the working copy alone while the photo scene is entered, so the text of the earlier
    // game is still in the file when Accept is tapped.
    TheFiles().mayWrite = [](const Path& path, Files::WriteStep) {
        return path.filename() != "tmp_pg.bytes";
    };
    GoToThePolaroid();
    TheFiles().mayWrite = nullptr;
    Play("tap Accept\nuntil scene Gallery_Scene");
    // Gallery() unpacks the data of the new entry, and the planted text would not parse, so this
    // also shows that the stale copy was not taken.
    EXPECT_EQ(Gallery().size(), 2u);
}

TEST_F(SavingTest, AnOverfullIndexShowsItsNewestTwelveAndASavePushesOutOnlyItsOldest) {
    FillGallery(15);
    Load("Gallery_Scene");
    Play("wait 1\ntap \"Lower/Line/Knot 1\"\nwait 1.5\ntap Accept");
    // Of Pg__0 to Pg__14 the newest twelve are Pg__14 down to Pg__3. The upper rope takes six,
    // Pg__14 to Pg__9, so the first knot of the lower one is Pg__8.
    EXPECT_EQ(CharacterDataHandler::Instance()->GetFilename(), "SavedCharacters/Pg__8.json");

    Restart();
    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    // One came and one went: 15 + 1 - 1. The save does not cut the list down to twelve, which
    // would cost the child three more photos.
    EXPECT_EQ(Gallery().size(), 15u);
    EXPECT_EQ(Gallery().front(), "SavedCharacters/Pg__1.json");
    Play("expect no file SavedCharacters/Pg__0.bytes");
}

TEST_F(SavingTest, AnEntryWhoseFilesAreMissingTakesNoPlaceAndLeavesTheIndexAtTheNextSave) {
    FillGallery(12);
    // Gallery() is not called before the save, as it would report the files that this entry lacks.
    EditIndex([](Json& entries) {
        entries.push_back({{"PrefabName", "PERSONAGGIO_CHIRURGO"},
                           {"FileName", "SavedCharacters/Pg__lost.json"},
                           {"ImageName", "SavedCharacters/Pg__lost.json.png"}});
    });
    Load("Gallery_Scene");
    Wait(1);
    EXPECT_EQ(std::ranges::count_if(FindComponents<SingleGalleryElement>(), IsHung), 12);

    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    const auto after = Gallery();
    // Stops the test on a shorter list, because after[10] below would read past its end.
    ASSERT_EQ(after.size(), 12u);
    EXPECT_EQ(after.front(), "SavedCharacters/Pg__1.json");
    // With Pg__0 pushed out, Pg__1 to Pg__11 hold the positions 0 to 10 and the new photo comes
    // last. The lost entry, which stood behind Pg__11, has gone.
    EXPECT_EQ(after[10], "SavedCharacters/Pg__11.json");
}

TEST_F(SavingTest, ASaveNeverDeletesAFileThatAKeptEntryUses) {
    FillGallery(12);
    // The oldest entry now claims the data of Pg__5 as its photo. Deleting whatever the pushed out
    // entry names would destroy a character that stays.
    EditIndex([](Json& entries) { entries[0]["ImageName"] = "SavedCharacters/Pg__5.bytes"; });
    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    // The name alone would survive in the index, but Gallery() also reads the data of Pg__5 and
    // fails if the file is gone.
    EXPECT_THAT(Gallery(), testing::Contains("SavedCharacters/Pg__5.json"));
    Play("expect no file SavedCharacters/Pg__0.bytes");
}

TEST_F(SavingTest, ATruncatedIndexLosesItsListButNoneOfItsFiles) {
    FillGallery(12);
    const auto before = FilesOnDisk();
    const std::string index = Files::ReadText(Folder() / "ALL_PG.json").value();
    TheFiles().WriteText(Folder() / "ALL_PG.json", index.substr(0, index.size() / 2));
    GoToThePolaroid();
    Play("tap Accept\nuntil scene Gallery_Scene");
    // The old list cannot be recovered, so the new index holds just the photo saved now.
    EXPECT_EQ(Gallery().size(), 1u);
    for (int start = 0; start < 2; ++start) {
        Restart();
        Load("Gallery_Scene");
        Wait(1);
    }
    const auto after = FilesOnDisk();
    // Both sets are sorted, as std::includes requires. New files are allowed, but none of the old
    // ones may be missing, although the index no longer lists them.
    EXPECT_TRUE(std::ranges::includes(after, before)) << testing::PrintToString(after);
}

TEST_F(SavingTest, ADamagedPhotoHangsNothingAndADamagedCharacterStillOpens) {
    FillGallery(2);
    TheFiles().WriteText(PhotoPath("SavedCharacters/Pg__1.json"), "not a picture");
    ThePreferences().SetInt(Constants::TUTORIAL, 1);
    const Path file = Folder() / "SavedCharacters/Pg__0.bytes";
    const Bytes whole = Files::Read(file).value();
    // Unpacks and parses well, but has numbers and lists where objects or text would be expected.
    // It tests the loading of the character and not the unpacking.
    Serializer::File().WriteCompress(file, R"({"children": [{"children": [{}, 7, {"HairTex": 9}]}, []]})");
    const Bytes nonsense = Files::Read(file).value();

    // Three kinds of damage: an empty file, one that lacks its last 100 bytes, and one that is
    // whole but makes no sense. `whole` was read before the file was overwritten above.
    for (const Bytes& damaged : {Bytes{}, Bytes{whole.begin(), whole.end() - 100}, nonsense}) {
        TheFiles().Write(file, damaged);
        Restart();
        Load("Gallery_Scene");
        // Pg__1 is newer and has the first knot, where the broken photo leaves nothing to open.
        // The second knot opens Pg__0, whose character must still react to a stroke and reach the
        // photo scene.
        Play(R"(wait 1
                tap "Upper/Line/Knot 1"
                wait 1
                expect no object Accept
                tap "Upper/Line/Knot 2"
                wait 1.5
                tap Accept
                until scene Game_Scene
                drag 0.2,0.65 0.8,0.65 0.5
                tap PhotoCorner
                until scene Photo_Scene)");
    }
}

TEST_F(SavingTest, ADamagedIndexOrPreferenceFileLeavesAGameThatSavesAgain) {
    // Empty, broken off, a list instead of an object, and an object whose values have the wrong
    // type or, like 1e99, fit no integer. Both files get the same text.
    for (const char* damaged : {"", "{\"SavedCharacters\": [{\"Prefab", "[1, 2]",
                                R"({"SavedCharacters": "none", "MusicOnOff": 1e99, "Tutorial": {}})"}) {
        SCOPED_TRACE(damaged);
        ThePreferences().Save();
        for (const char* file : {"ALL_PG.json", "preferences.json"})
            TheFiles().WriteText(Folder() / file, damaged);
        Restart();
        Load("Splash_Scene");
        Play(
            "until sound music/intro\ntap Skip\nuntil scene Cover_Scene\ntap Gallery\nuntil scene "
            "Gallery_Scene");
        GoToThePolaroid();
        Play("tap Accept\nuntil scene Gallery_Scene\nexpect object Glow");
        // Always one, since the next round damages the index again and the photo saved before is
        // no longer listed.
        EXPECT_EQ(Gallery().size(), 1u);
    }
}

TEST_F(SavingTest, ARopeScrollsToItsLastPhotoAndBack) {
    FillGallery(12);
    Load("Gallery_Scene");
    for (int i = 0; i < 4; ++i) Play("drag 0.9,0.22 0.1,0.22 0.6\nwait 1");
    EXPECT_NEAR(FindObject("Lower")->FindDescendant("Knot 6")->Position().x, 5, 0.6f);
    // A drag begins and ends with a touch, and it must not be taken for a tap that opens the photo
    // beneath it.
    Play("expect no object Accept");
    // A rope that rests exactly on its limit still comes back.
    const auto rope = FindObject("Lower")->GetComponent<RopeScroller>();
    // Sets the rope to the exact limit, which dragging might miss by a fraction, and keeps its
    // height.
    rope->Owner().SetPosition2D({rope->MinX, rope->Owner().Position().y});
    for (int i = 0; i < 4; ++i) Play("drag 0.1,0.22 0.9,0.22 0.6\nwait 1");
    EXPECT_NEAR(FindObject("Lower")->FindDescendant("Knot 1")->Position().x, -5, 0.6f);
}

TEST_F(SavingTest, TheGalleryIgnoresAnAnswerAboutAPhotoThatWasNeverOpened) {
    FillGallery(1);
    Load("Gallery_Scene");
    Play("wait 1");
    // Both answers arrive with no photo open. They must neither change the scene nor spoil the
    // photo that is opened afterwards.
    Post(EventGame::evPolaroidOkConfirmed);
    Post(EventBase::evKidsControlEndedOk);
    Play(
        "wait 5\nexpect scene Gallery_Scene\ntap \"Upper/Line/Knot 1\"\nwait 1.5\ntap Accept\nuntil scene "
        "Game_Scene");
}

TEST_F(SavingTest, ASharedPhotoThatCannotBeWrittenShowsTheDiskMessageAndTheNextTryShares) {
    GoToThePolaroid();
    // Refuses the shared picture alone, so that the failure cannot come from some other file.
    TheFiles().mayWrite = [](const Path& path, Files::WriteStep) {
        return path.filename() != "temp_share_photo.png";
    };
    Play("tap Share\nuntil object \"PanelKidsControl(Clone)\"\nwait 1");
    Play(TapTheRightKey() + "\nuntil text \"Check your device's disk\"\nexpect no file temp_share_photo.png");
    TheFiles().mayWrite = nullptr;
    Play("until no text disk\nwait 1\ntap Share\nuntil object \"PanelKidsControl(Clone)\"\nwait 1");
    // Accepting afterwards shows that neither the failed nor the successful sharing used up the
    // photo.
    Play(TapTheRightKey() +
         "\nuntil file temp_share_photo.png\nwait 1\ntap Accept\nuntil scene Gallery_Scene");
}

}  // namespace

}  // namespace ringlets
