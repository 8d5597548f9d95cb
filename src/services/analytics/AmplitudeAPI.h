#pragma once

#include <vector>

#include "services/analytics/AmplitudeProvider.h"
#include "services/analytics/AmplitudeUtils.h"

namespace ringlets {

/// Queues reports and posts them to the analytics HTTP API as one batch a minute. What is still queued
/// at quit goes out at the next start. A batch that fails is not sent again.
class AmplitudeAPI final : public AmplitudeProvider {
public:
    AmplitudeAPI() : AmplitudeProvider{"analyticsApi"} {}

    void Describe(Fields& fields) override;
    void LogException(const std::string& evt, const AnalyticsProperties& parameters) override;
    static void Write(std::string_view log);

private:
    using Queue = std::vector<Json>;

    void StartReporting() override;
    void Log(const std::string& evt, const AnalyticsProperties& parameters) override;
    Task<> FlushEvents();
    Task<> SendPreviousEvents();
    /// The caller keeps the queue alive by awaiting this.
    Task<> TrySendQueue(Queue* queue);
    Task<> SendBatchEvents(BatchData batch);
    void OnApplicationQuit();
    /// False when it could not be written.
    bool SerializeQueue();

    int sendRate = 60;  // seconds
    int maxQueueSize = 1000;
    Queue EventsQueue;
};

}  // namespace ringlets
