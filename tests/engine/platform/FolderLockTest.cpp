#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "drive/TemporaryFolder.h"
#include "engine/core/Error.h"
#include "engine/platform/FolderLock.h"

namespace ringlets {
namespace {

/// For a child process: takes the lock, says so on `told` and waits to be killed.
[[noreturn]] void HoldUntilKilled(const Path& folder, int told) {
    try {
        const auto lock = FolderLock::Take(folder);
        if (lock && ::write(told, "y", 1) == 1) ::pause();
    } catch (...) {
    }
    std::_Exit(1);
}

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const TemporaryFolder root;
    const Path folder = root / "not/yet/made";
    std::optional<FolderLock> first = FolderLock::Take(folder);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(folder));

    // The lock goes with a move and is let go only once.
    std::optional<FolderLock> moved{std::move(*first)};
    first.reset();
    EXPECT_FALSE(FolderLock::Take(folder));
    moved.reset();
    EXPECT_TRUE(FolderLock::Take(folder));
    EXPECT_TRUE(Files::Exists(folder / FolderLock::kFileName));
}

TEST(FolderLockTest, AHolderThatWasKilledLeavesAFileThatBlocksNobody) {
    const TemporaryFolder folder;
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) HoldUntilKilled(folder.Location(), told[1]);
    ::close(told[1]);
    char answer = 0;
    EXPECT_EQ(::read(told[0], &answer, 1), 1);
    ::close(told[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(FolderLock::Take(folder.Location()));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(Files::Exists(folder / FolderLock::kFileName));
    EXPECT_TRUE(FolderLock::Take(folder.Location()));
}

TEST(FolderLockTest, AFolderThatCannotBeMadeIsAnErrorThatNamesIt) {
    const TemporaryFolder root;
    std::ofstream{root / "file"} << "not a folder";
    EXPECT_THAT([&] { const auto lock = FolderLock::Take(root / "file/below"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("file/below")));
}

}  // namespace
}  // namespace ringlets
