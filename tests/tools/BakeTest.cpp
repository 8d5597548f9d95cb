/*
 * Runs the real baker as a separate process on a small content folder, and judges it by its exit
 * status, its log and the files that it leaves. The successive bakes share one folder, so each
 * builds on what the one before it wrote.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="4"/></svg>)";

class BakeTest : public GameTest {
protected:
    void Write(const Path& source, std::string_view text) const {
        Files::MakeFolder((folder / "content" / source).parent_path());
        ASSERT_TRUE(TheFiles().WriteText(folder / "content" / source, text));
    }

    bool Bake() const {
        const std::string baker = ProgramFolder() / "ringlets-bake";
        // The relative cache path lands inside the test's folder, which keeps the user's own cache
        // out of the result. Each run overwrites the log.
        const auto command =
            Concat("cd '", folder.string(), "' && XDG_CACHE_HOME=cache '", baker, "' content data 2>log");
        return std::system(command.c_str()) == 0;
    }

    Path folder = TheFiles().CacheFolder();
};

TEST_F(BakeTest, RedoesOnlyWhatChangedRemovesWhatIsGoneAndNamesWhatIsBroken) {
    Write("art/a/dot.svg", kDot);
    Write("art/b/dot.svg", kDot);
    Write("text/note.txt", "one");
    ASSERT_TRUE(Bake());
    const auto bakedAt = fs::last_write_time(folder / "data/art/a/atlas.json");

    // The new text is as long as the old, so only the file's time gives the change away.
    Write("text/note.txt", "two");
    fs::remove(folder / "content/art/b/dot.svg");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(fs::last_write_time(folder / "data/art/a/atlas.json"), bakedAt);
    EXPECT_EQ(Files::ReadText(folder / "data/text/note.txt"), "two");
    EXPECT_TRUE(fs::is_empty(folder / "data/art/b"));

    Write("art/a/torn.svg", "<svg>\n<g></svg>");
    EXPECT_FALSE(Bake());
    // A failed job must not pass for fresh, so a second bake of the same broken source fails and
    // reports it again.
    EXPECT_FALSE(Bake());
    EXPECT_THAT(Files::ReadText(folder / "log").value(), testing::HasSubstr("art/a: torn.svg: line 2"));
}

}  // namespace
}  // namespace ringlets
