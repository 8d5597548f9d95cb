/*
 * Runs a job on its own thread while a routine polls for its end once a frame; the release store
 * pairs with the acquire load, so the job's writes are visible to the waiter.
 */
#include "promo/stores/ThreadingJob.h"

#include "engine/core/Waits.h"

namespace ringlets {

void ThreadingJob::Start() {
    m_Thread = std::jthread{[this](const std::stop_token& stop) {
        if (!stop.stop_requested()) ThreadFunction();
        m_IsDone.store(true, std::memory_order_release);
    }};
}

void ThreadingJob::Abort() {
    m_Thread.request_stop();
    if (m_Thread.joinable()) m_Thread.join();
}

Routine ThreadingJob::WaitForComplete() {
    while (!m_IsDone.load(std::memory_order_acquire)) co_await NextFrame{};
}

}  // namespace ringlets
