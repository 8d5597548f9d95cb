/*
 * Runs loops on several threads and outside programs with a limit on how many run at once.
 * ParallelFor starts threads freely, even inside another loop, while RunProgram waits for a
 * CoreLease before it spawns. A thread that waits for an inner loop holds no lease, so nested
 * loops cannot block each other. Failures travel as exceptions, from a program's log through
 * RunProgram to the caller of the outermost loop.
 */
#include "Work.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Files.h"

namespace ringlets::bake {

namespace {

std::size_t CoreCount() {
    // hardware_concurrency may return 0 when the count is unknown, and then no lease would ever be
    // granted.
    return std::max(1u, std::thread::hardware_concurrency());
}

/// Holds one of the cores while it lives. Loops nest, so there are more threads than cores.
class CoreLease {
public:
    CoreLease() {
        std::unique_lock lock{mutex};
        freed.wait(lock, [] { return taken < CoreCount(); });
        ++taken;
    }
    ~CoreLease() {
        const std::lock_guard lock{mutex};
        --taken;
        // One core became free, so waking one waiter is enough.
        freed.notify_one();
    }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable freed;
    static inline std::size_t taken = 0;
};

pid_t Spawn(const std::vector<std::string>& command, const Path& log) {
    std::vector<char*> arguments;
    // The pointers refer to the strings of `command`, and the list must end with a null pointer.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of the log, so that errors go to the same file as ordinary output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int problem = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (problem) throw std::runtime_error{"cannot run " + command[0] + "; see packages.txt"};
    return child;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto takeTurns = [&] {
        // The atomic counter gives each index to one thread. A failure is kept in its own slot,
        // and the other indexes still run.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    while (threads.size() < std::min(count, CoreCount())) threads.emplace_back(takeTurns);
    // Destroying the jthreads joins them; until then the failures may still be written.
    threads.clear();
    for (const auto& failure : failures) {
        // The lowest index wins, not the earliest failure, so the error reported does not depend
        // on timing.
        if (failure) std::rethrow_exception(failure);
    }
}

void RunProgram(const std::vector<std::string>& command) {
    const CoreLease core;
    const ScratchFolder scratch;
    int status = 0;
    // A status other than 0 covers error codes as well as death by a signal.
    if (waitpid(Spawn(command, scratch / "log"), &status, 0) < 0 || status != 0) {
        throw std::runtime_error{command[0] + " failed: " + ReadFile(scratch / "log")};
    }
}

}  // namespace ringlets::bake
