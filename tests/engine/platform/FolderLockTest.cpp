/*
 * Checks who gets a folder when several holders ask FolderLock for it, within this process and
 * across forked ones. Take and OutcomeOf turn an answer into a word, and OtherProcess has a child
 * take the folder, send that word through a pipe and keep its lock until it is killed. A test must
 * read the child's Outcome before trying the folder itself, as that is what proves the child has
 * already taken it. The folders live below a TemporaryFolder, so the tests can also look at which
 * files stay behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "drive/TemporaryFolder.h"
#include "engine/core/Error.h"
#include "engine/platform/FolderLock.h"

namespace ringlets {
namespace {

using Use = FolderLock::Use;
using Refusal = FolderLock::Refusal;

constexpr int kAnswerMilliseconds = 10'000;
constexpr uid_t kNobody = 65534;

std::string OutcomeOf(const std::variant<FolderLock, Refusal>& taken) {
    if (std::holds_alternative<FolderLock>(taken)) return "held";
    return std::get<Refusal>(taken) == Refusal::InUse ? "in use" : "read-only";
}

// The lock is a temporary that ends with the return statement, so this only probes: after "held"
// the folder is free again.
std::string Take(const Path& folder, Use use = Use::Sole) {
    return OutcomeOf(FolderLock::Take(folder, use));
}

// Does not follow links, so a link whose target is missing still counts as there.
bool IsThere(const Path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

/// Takes a folder in a process of its own, which keeps what it got until it is killed.
class OtherProcess {
public:
    /// As root, `asNobody` takes it as an account that owns nothing here.
    explicit OtherProcess(const Path& folder, Use use = Use::Sole, bool asNobody = false) {
        int ends[2];
        if (::pipe(ends) != 0) throw Error{"no pipe"};
        id = ::fork();
        // The child stays in Hold and never gets past this line. The parent then closes its own
        // writing end; if it stayed open, a child that died without a word would not show as end
        // of file, and Outcome would wait out its full time.
        if (id == 0) Hold(folder, use, asNobody, ends[1]);
        ::close(ends[1]);
        told = ends[0];
    }
    ~OtherProcess() {
        ::close(told);
        // A failed fork leaves -1 here, and kill with -1 would signal every process this one is
        // allowed to. The waitpid below returns once the child has ended, so its lock is gone when
        // the next statement of a test runs.
        if (id <= 0) return;
        ::kill(id, SIGKILL);
        ::waitpid(id, nullptr, 0);
    }

    /// What `Take` answered there, or "nothing in time" when it hangs.
    std::string Outcome() const {
        pollfd ready{.fd = told, .events = POLLIN};
        char text[16];
        // A closed pipe wakes poll as well. The read then returns 0, which becomes "no answer".
        if (::poll(&ready, 1, kAnswerMilliseconds) != 1) return "nothing in time";
        // Reading uses the message up, so ask once per holder: a second call would find nothing
        // and run into the timeout.
        const ssize_t count = ::read(told, text, sizeof text);
        return count > 0 ? std::string(text, count) : "no answer";
    }

private:
    [[noreturn]] static void Hold(const Path& folder, Use use, bool asNobody, int tell) {
        std::string outcome = "error";
        // Declared outside the try block so that the lock lives on through the pause below.
        std::optional<std::variant<FolderLock, Refusal>> taken;
        try {
            // The group has to change first, since an account that is no longer root may not
            // change it. When the tests do not run as root, the child keeps the account it has.
            if (asNobody && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                throw Error{"cannot become nobody"};
            outcome = OutcomeOf(taken.emplace(FolderLock::Take(folder, use)));
        } catch (...) {
        }
        if (::write(tell, outcome.data(), outcome.size()) > 0) ::pause();
        // Ends the child without running destructors or exit handlers. A return would let the
        // forked copy go on with the test and delete the parent's temporary folder.
        std::_Exit(1);
    }

    pid_t id;
    int told;
};

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const TemporaryFolder root;
    // None of these three levels exists yet, so taking the lock has to create them.
    const Path folder = root / "not/yet/made";
    std::optional<FolderLock> first{std::get<FolderLock>(FolderLock::Take(folder))};
    EXPECT_EQ(Take(folder), "in use");

    // The lock goes with a move and is let go only once.
    std::optional<FolderLock> moved{std::move(*first)};
    // The emptied source is destroyed while the lock lives on in `moved`, and this must not free
    // the folder.
    first.reset();
    EXPECT_EQ(Take(folder), "in use");
    moved.reset();
    EXPECT_EQ(Take(folder), "held");
    // The file outlives the lock, so its mere presence says nothing about a holder.
    EXPECT_TRUE(Files::Exists(folder / FolderLock::kFileName));
}

TEST(FolderLockTest, AHolderThatWasKilledLeavesAFileThatBlocksNobody) {
    const TemporaryFolder folder;
    {
        // The end of this block kills the holder, which therefore never gets to release anything
        // itself.
        const OtherProcess holder{folder.Location()};
        ASSERT_EQ(holder.Outcome(), "held");
        EXPECT_EQ(Take(folder.Location()), "in use");
    }
    EXPECT_TRUE(Files::Exists(folder / FolderLock::kFileName));
    EXPECT_EQ(Take(folder.Location()), "held");
}

TEST(FolderLockTest, SharedHoldersAdmitEachOtherAndKeepOutASoleOne) {
    const TemporaryFolder folder;
    {
        const OtherProcess sharer{folder.Location(), Use::Shared};
        ASSERT_EQ(sharer.Outcome(), "held");
        const auto shared = FolderLock::Take(folder.Location(), Use::Shared);
        EXPECT_EQ(OutcomeOf(shared), "held");
        // Two sharers hold the folder here, one in each process, and `shared` keeps its lock until
        // the block ends.
        EXPECT_EQ(Take(folder.Location()), "in use");
    }
    {
        // A sole holder is waited out only for a moment: a start holds a shared folder alone while it sweeps.
        const OtherProcess soleHolder{folder.Location()};
        ASSERT_EQ(soleHolder.Outcome(), "held");
        EXPECT_EQ(Take(folder.Location(), Use::Shared), "in use");
    }
    EXPECT_EQ(Take(folder.Location()), "held");
}

// Something that stands at the lock file's path. `make` puts it at `at` and may place a link's
// target in `outside`; `kind` is the type of the entry itself, with links not followed.
struct Stranger {
    std::string name;
    std::function<void(const Path& at, const Path& outside)> make;
    std::filesystem::file_type kind;
};

TEST(FolderLockTest, WhateverStandsWhereTheFileGoesIsSetAsideAndTheFolderIsStillHeldAlone) {
    using enum std::filesystem::file_type;
    // Opening one end of a pipe normally blocks until the other end is opened, so this is the case
    // that could hang.
    const auto pipe = [](const Path& at, const Path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); };
    const auto folder = [](const Path& at, const Path&) { std::filesystem::create_directory(at); };
    // Wraps another maker: that one creates the target outside the folder, and a link to it goes
    // where the lock file belongs.
    const auto linkTo = [](const auto& make) {
        return [make](const Path& at, const Path& outside) {
            make(outside / "target", outside);
            std::filesystem::create_symlink(outside / "target", at);
        };
    };
    const std::vector<Stranger> strangers{
        {"a pipe", pipe, fifo},
        {"a folder", folder, directory},
        {"a link to a pipe", linkTo(pipe), symlink},
        {"a link to a folder", linkTo(folder), symlink},
        {"a link to nothing",
         [](const Path& at, const Path& outside) { std::filesystem::create_symlink(outside / "target", at); },
         symlink},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.name);
        const TemporaryFolder root;
        const Path data = root / "data";
        const Path lockFile = data / FolderLock::kFileName;
        std::filesystem::create_directories(root / "outside");
        std::filesystem::create_directories(data);
        stranger.make(lockFile, root / "outside");
        // Remembered for the last check. Existing targets must survive, and the link to nothing
        // must not get a file created through it.
        const bool isTargetThere = IsThere(root / "outside/target");

        // Stops at a process that hangs, before this one hangs too.
        const OtherProcess holder{data};
        ASSERT_EQ(holder.Outcome(), "held");
        EXPECT_EQ(Take(data), "in use");
        EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), regular);
        Path setAside = lockFile;
        setAside += ".set-aside-1";
        EXPECT_EQ(std::filesystem::symlink_status(setAside).type(), stranger.kind);
        EXPECT_EQ(IsThere(root / "outside/target"), isTargetThere);
    }
}

TEST(FolderLockTest, AFolderThatCannotBeWrittenIsReadOnlyUnlessItHasALockFile) {
    struct Case {
        std::string name;
        std::function<void(const Path& at)> make;
        std::string outcome;
    };
    // A lock file that already exists can be locked without adding an entry to the folder.
    // Creating one, or moving a pipe out of its way, needs the write permission that the folder
    // lacks.
    const std::vector<Case> cases{
        {"no lock file", [](const Path&) {}, "read-only"},
        {"a pipe", [](const Path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "read-only"},
        {"a lock file", [](const Path& at) { std::ofstream{at}; }, "held"},
    };
    for (const auto& [name, make, outcome] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder root;
        const Path folder = root / "theirs";
        std::filesystem::create_directory(folder);
        make(folder / FolderLock::kFileName);
        // Lets the other account pass through the root folder to reach the one under test.
        std::filesystem::permissions(root.Location(), std::filesystem::perms{0755});
        // Comes after `make`, which still has to write into the folder. Root ignores these bits,
        // which is why the holder below gives up root.
        std::filesystem::permissions(folder, std::filesystem::perms{0555});

        const OtherProcess player{folder, Use::Sole, true};
        EXPECT_EQ(player.Outcome(), outcome);
        // Gives the write permission back, without which an ordinary account could not empty the
        // folder during cleanup.
        std::filesystem::permissions(folder, std::filesystem::perms{0755});
    }
}

TEST(FolderLockTest, AFolderThatCannotBeMadeIsAnErrorThatNamesIt) {
    const TemporaryFolder root;
    // A regular file in the middle of the path stops even root from making a folder below it.
    std::ofstream{root / "file"} << "not a folder";
    EXPECT_THAT([&] { const auto lock = FolderLock::Take(root / "file/below"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("file/below")));
}

}  // namespace
}  // namespace ringlets
