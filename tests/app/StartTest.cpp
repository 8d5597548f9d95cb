/*
 * Tests what a start does to the folders it is given: it refuses one that another game holds,
 * undoes a save that was cut short, sweeps temporary files and reports a path it cannot use. The
 * tests plant files with Put, start or restart a game, and then look with IsThere or compare
 * Contents from before and after. Where another game has to hold a folder, a FolderLock taken by
 * hand plays its part and must live until the start is over.
 */
#include <cstdlib>
#include <map>

#include "app/Game.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

using testing::HasSubstr;
using testing::Not;
using StartTest = GameTest;

/// Every file and folder below `folder`, by its name there, with each file's content.
std::map<std::string, std::string> Contents(const Path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // A folder gets a fixed text in place of content, so that an empty folder added or removed
        // shows in a comparison too.
        contents[name] = entry.is_directory() ? "a folder" : Files::ReadText(entry.path()).value();
    }
    return contents;
}

// Looks at the link itself and does not follow it, so a link whose target is gone still counts as
// there.
bool IsThere(const Path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

// Makes the parent folders first, so a test can name a deep path straight away.
void Put(const Path& file) {
    Files::MakeFolder(file.parent_path());
    TheFiles().WriteText(file, "half written");
}

TEST_F(StartTest, ASecondGameOnAFolderInUseTouchesNothingAndSaysThatTheGameIsOpen) {
    const Path folder = TheFiles().DataFolder();
    // A save of the first game under way, which only that game may end.
    TheFiles().WriteText(folder / "save_in_progress.json",
                         R"({"index": "ALL_PG.json", "entry": "SavedCharacters/Pg__9.json",
                             "creates": ["SavedCharacters/Pg__9.bytes"], "removes": []})");
    Put(folder / "SavedCharacters/Pg__9.bytes");
    Put(folder / ".writing-Ab12Cd");
    ThePreferences().SetInt("Tutorial", 1);
    // Taken after the save, its half-made file and the temporary are in place, so that any
    // cleaning by the refused game shows as a difference.
    const auto before = Contents(folder);

    try {
        Game{LaunchOptions{.dataFolder = folder}};
        // Reached if the constructor returns; without this line the test would pass though nothing
        // was refused.
        ADD_FAILURE() << "a second game started";
    } catch (const AlreadyOpen& refusal) {
        // The detail is for any program's terminal; the advice, for the windowed game's player.
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr("in use"), HasSubstr(folder.string())));
        EXPECT_THAT(refusal.what(), Not(HasSubstr("window")));
        EXPECT_THAT(WordsForParents(refusal).news, HasSubstr("already open"));
        EXPECT_THAT(WordsForParents(refusal).advice, HasSubstr("Play in the window that is open"));
    }
    EXPECT_EQ(Contents(folder), before);

    // The first game goes on, and its own next start ends the save and sweeps.
    Restart();
    EXPECT_EQ(ThePreferences().GetInt("Tutorial"), 1);
    // The journal lists Pg__9.bytes under "creates", so ending the save here means undoing it: the
    // file goes together with the journal.
    for (const char* file : {"save_in_progress.json", "SavedCharacters/Pg__9.bytes", ".writing-Ab12Cd"})
        EXPECT_FALSE(IsThere(folder / file)) << file;
}

TEST_F(StartTest, ASecondGameThatNamesAHeldFolderAnotherWayChangesNothingThere) {
    const TemporaryFolder root;
    const Path held = root / "data";
    std::filesystem::create_directories(root / "deep/inner");
    std::filesystem::create_directory_symlink(held.lexically_normal(), root / "link");
    std::filesystem::create_directory_symlink(root / "deep/inner", root / "hop");
    // Stays in scope to the end of the test, so that both starts below meet a folder in use.
    const auto lock = FolderLock::Take(held);
    Put(held / ".writing-Ab12Cd");
    const auto before = Contents(held);

    // The kernel takes "hop/.." to "deep", while the game's files go to the normal form of the name.
    for (const Path& name : {root / "link", root / "hop/../data"}) {
        EXPECT_THROW(Game{LaunchOptions{.dataFolder = name}}, AlreadyOpen) << name;
        EXPECT_EQ(Contents(held), before) << name;
    }
    // Followed link by link, "hop/../data" leads to "deep/inner", up to "deep" and on to
    // "deep/data". A folder there would mean that the refused start had made one outside the held
    // folder.
    EXPECT_FALSE(IsThere(root / "deep/data"));
}

TEST_F(StartTest, TheStartSweepsUnfinishedWritesFromTheFoldersThatTheGameWritesInAndNoOthers) {
    const Path data = TheFiles().DataFolder();
    const Path cache = TheFiles().CacheFolder();
    const TemporaryFolder elsewhere;
    // Names with ".writing-" and six letters or digits, in folders where a start looks for them,
    // some of them nested.
    const std::vector<Path> unfinished{data / ".writing-Ab12Cd",
                                       data / "SavedCharacters/.writing-Ab12Cd",
                                       data / "data/.writing-Ab12Cd",
                                       data / "Gallery/Zorvanetti/.writing-0aZ9zA",
                                       cache / ".writing-Ab12Cd",
                                       cache / "AssetPacks/.writing-Ab12Cd",
                                       cache / "UnpackedBundles/hats/faces/.writing-Ab12Cd"};
    // Near misses. The names have an ordinary form, a tail that is too long, a dot among the six
    // characters or five characters in place of six. The others have a proper name but lie in a
    // folder that is not swept, in one that is itself named like a temporary, or outside the
    // game's folders.
    const std::vector<Path> others{data / "notes.txt",
                                   data / ".writing-notes.txt",
                                   data / "SavedCharacters/.writing-ab.cde",
                                   data / ".writing-Ab12C",
                                   data / "notes/.writing-Ab12Cd",
                                   data / ".writing-Folder/.writing-Ab12Cd",
                                   data / "SavedCharacters/old/.writing-Ab12Cd",
                                   elsewhere / ".writing-Ab12Cd"};
    for (const auto& files : {unfinished, others}) std::ranges::for_each(files, Put);
    // A link named like a temporary, and a linked folder that holds one.
    std::filesystem::create_symlink(elsewhere / ".writing-Ab12Cd",
                                    data / "Gallery/Zorvanetti/.writing-Ln1234");
    // The sweep goes down into the folders below UnpackedBundles. If it followed this link, it
    // would delete the file in `elsewhere`, which is the last entry of `others`.
    std::filesystem::create_directory_symlink(elsewhere.Location(), cache / "UnpackedBundles/linked");

    Restart();
    for (const Path& file : unfinished) EXPECT_FALSE(IsThere(file)) << file;
    for (const Path& file : others) EXPECT_TRUE(IsThere(file)) << file;
    EXPECT_TRUE(IsThere(data / "Gallery/Zorvanetti/.writing-Ln1234"));
}

TEST_F(StartTest, AnotherGamesDataFolderInsideKeepsItsUnfinishedWrites) {
    const Path data = TheFiles().DataFolder();
    std::vector<FolderLock> otherGames;
    std::vector<Path> theirs;
    for (const char* folder :
         {"SavedCharacters", "Gallery/Zorvanetti", "cache", "cache/UnpackedBundles/hats"}) {
        // std::get throws if the lock was refused, so the test cannot go on without it. The vector
        // keeps the locks held through the restart.
        otherGames.push_back(std::get<FolderLock>(FolderLock::Take(data / folder)));
        theirs.push_back(data / folder / ".writing-Ab12Cd");
        Put(theirs.back());
    }

    Restart();
    for (const Path& file : theirs) EXPECT_TRUE(IsThere(file)) << file;
}

/// A game on the player's own folders, with one cache folder for the data folders of several games.
class SharedCacheTest : public testing::Test {
protected:
    // Has to come before a Game is made, since the tests pass empty LaunchOptions and leave the
    // folders to these variables. `cache` is the "ringlets" folder below XDG_CACHE_HOME.
    void SetUp() override {
        setenv("XDG_DATA_HOME", (root / "first").c_str(), 1);
        setenv("XDG_CACHE_HOME", root.Location().c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise start on
    // folders that are gone.
    void TearDown() override {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(variable);
    }

    // Declared before `cache`, whose initial value is built from it.
    const TemporaryFolder root;
    const Path cache = root / "ringlets";
};

TEST_F(SharedCacheTest, TheCacheIsSweptOnlyWhenNoOtherGameUsesIt) {
    const Path download = cache / "AssetPacks/.writing-Ab12Cd";
    Put(download);
    std::optional<FolderLock> otherGame{
        std::get<FolderLock>(FolderLock::Take(cache, FolderLock::Use::Shared))};
    {
        const Game game{LaunchOptions{}};
        EXPECT_TRUE(IsThere(download));
        // The game goes on and shares the cache: a later start may not sweep it either.
        otherGame.reset();
        // otherGame has let go by now, so the refusal can come only from the lock that the running
        // game keeps.
        EXPECT_TRUE(std::holds_alternative<FolderLock::Refusal>(FolderLock::Take(cache)));
    }
    // The first game ended with the block above and gave up its share, so this start has the cache
    // to itself and sweeps.
    const Game game{LaunchOptions{}};
    EXPECT_FALSE(IsThere(download));
}

TEST(FailedStartTest, AStartThatCannotGoOnNamesTheFileAndTellsParentsWhy) {
    const TemporaryFolder folder;
    TheFiles().WriteText(folder / "list.json", "[]");
    TheFiles().WriteText(folder / "a file", "");
    struct Row {
        LaunchOptions options;
        Path named;
        std::string_view news;
    };
    // A missing file and one that is valid JSON but holds a list get the same news. In the last
    // row the data folder would have to lie below a plain file, so it cannot be made.
    const Row rows[] = {
        {{.dataFolder = folder / "data", .settingsFile = folder / "missing.json"},
         folder / "missing.json",
         "settings file is missing or damaged"},
        {{.dataFolder = folder / "data", .settingsFile = folder / "list.json"},
         folder / "list.json",
         "settings file is missing or damaged"},
        {{.dataFolder = folder / "a file/data"}, folder / "a file/data", "cannot use the folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.named);
        try {
            LaunchOptions options = row.options;
            options.scene = "";
            Driver{DriverOptions{options}};
            ADD_FAILURE() << "it started";
        } catch (const CannotStart& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(row.named.string()));
            EXPECT_THAT(WordsForParents(failure).news, HasSubstr(row.news));
        }
    }
}

}  // namespace
}  // namespace ringlets
