#include <map>

#include "app/Game.h"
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
        contents[name] = entry.is_directory() ? "a folder" : Files::ReadText(entry.path()).value();
    }
    return contents;
}

bool IsThere(const Path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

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
    const auto before = Contents(folder);

    try {
        Game{LaunchOptions{.dataFolder = folder}};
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
    for (const char* file : {"save_in_progress.json", "SavedCharacters/Pg__9.bytes", ".writing-Ab12Cd"})
        EXPECT_FALSE(IsThere(folder / file)) << file;
}

TEST_F(StartTest, TheStartSweepsUnfinishedWritesFromEveryFolderAndNothingElse) {
    const Path data = TheFiles().DataFolder();
    const Path cache = TheFiles().CacheFolder();
    const TemporaryFolder elsewhere;
    const std::vector<Path> unfinished{data / ".writing-Ab12Cd", data / "SavedCharacters/.writing-Ab12Cd",
                                       data / "Gallery/Zorvanetti/.writing-0aZ9zA",
                                       cache / "AssetPacks/hats/.writing-Ab12Cd",
                                       data / ".writing-Folder/.writing-Ab12Cd"};
    const std::vector<Path> others{data / "notes.txt", data / ".writing-notes.txt",
                                   data / "SavedCharacters/.writing-ab.cde", data / ".writing-Ab12C",
                                   elsewhere / ".writing-Ab12Cd"};
    for (const auto& files : {unfinished, others}) std::ranges::for_each(files, Put);
    // A link named like a temporary, and a linked folder that holds one.
    std::filesystem::create_symlink(elsewhere / ".writing-Ab12Cd", data / "Gallery/.writing-Ln1234");
    std::filesystem::create_directory_symlink(elsewhere.Location(), cache / "linked");

    Restart();
    for (const Path& file : unfinished) EXPECT_FALSE(IsThere(file)) << file;
    for (const Path& file : others) EXPECT_TRUE(IsThere(file)) << file;
    for (const Path& kept : {data / ".writing-Folder", data / "Gallery/.writing-Ln1234", cache / "linked"})
        EXPECT_TRUE(IsThere(kept)) << kept;
}

TEST(FailedStartTest, SettingsThatCannotBeReadAreNamedInTheDetailAndExplainedToParents) {
    const TemporaryFolder folder;
    TheFiles().WriteText(folder / "list.json", "[]");
    for (const Path& settings : {folder / "missing.json", folder / "list.json"}) {
        try {
            Driver{DriverOptions{{.dataFolder = folder / "data", .settingsFile = settings, .scene = ""}}};
            ADD_FAILURE() << "started with " << settings;
        } catch (const CannotStart& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(settings.string()));
            EXPECT_THAT(WordsForParents(failure).news, HasSubstr("settings file is missing or damaged"));
        }
    }
}

}  // namespace
}  // namespace ringlets
