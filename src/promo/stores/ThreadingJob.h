#pragma once

#include <atomic>
#include <thread>

#include "engine/core/Routine.h"
#include "engine/platform/Files.h"

namespace ringlets {

/// Work that runs on a thread of its own while the frames go on.
class ThreadingJob {
public:
    /// A derived class calls `Abort` in its own destructor, while its members still stand.
    virtual ~ThreadingJob() = default;

    virtual void Start();
    /// Drops work that has not begun, and waits for work that has.
    virtual void Abort();
    Routine WaitForComplete();

protected:
    virtual void ThreadFunction() {}
    virtual void OnFinished() {}

private:
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Thread;
};

/// Writes one file of the image cache, wholly or not at all.
class SaveImageOnFile final : public ThreadingJob {
public:
    SaveImageOnFile(Path cachePath, Bytes data) : cachePath{std::move(cachePath)}, data{std::move(data)} {}
    ~SaveImageOnFile() override { Abort(); }

private:
    void ThreadFunction() override { files.Write(cachePath, data); }

    Files files = TheFiles();  // a copy: the application's state belongs to the main thread
    Path cachePath;
    Bytes data;
};

}  // namespace ringlets
