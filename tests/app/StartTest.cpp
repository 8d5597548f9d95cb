#include <map>

#include "app/Game.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

using testing::HasSubstr;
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

    EXPECT_THAT(
        [&] { Game{LaunchOptions{.dataFolder = folder}}; },
        testing::ThrowsMessage<AlreadyOpen>(AllOf(HasSubstr("already open"), HasSubstr(folder.string()))));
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

}  // namespace
}  // namespace ringlets
