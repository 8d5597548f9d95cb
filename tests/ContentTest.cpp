#include "engine/assets/DataFolders.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

/// The names of the game's own files of one kind; the tests' content may be wrong on purpose.
std::vector<std::string> Authored(std::string_view kind) {
    DataFolders content;
    content.Add(ProgramFolder() / "data");
    return content.List(kind, ".json");
}

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateAndAssetLoads) {
    for (const std::string& name : Authored("templates")) EXPECT_NO_THROW(LoadTemplate(name));
    for (const std::string& name : Authored("assets")) EXPECT_NO_THROW(TheResources().AssetAt(name));
}

TEST_F(ContentTest, EverySceneStartsOnItsOwn) {
    for (const std::string& name : Authored("scenes")) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Load(name); Wait(1));
        Restart();
    }
}

}  // namespace
}  // namespace ringlets
