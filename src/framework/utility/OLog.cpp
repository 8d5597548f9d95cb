/*
 * Collects log entries in a bounded queue while connected to the log, and offers static writers
 * that one shared switch can silence. StartReceiveLogs routes entries to HandleLog, which queues
 * them and raises LogsUpdated. The switch governs only the writers, not what is received.
 */
#include "framework/utility/OLog.h"

#include "engine/core/AppState.h"
#include "engine/core/EnumNames.h"

namespace ringlets {

namespace {

constexpr int kMainThread = 1;  // the only one that may log

struct Capture {
    Ref<OLog> instance;
    bool _logenable = true;
};

}  // namespace

std::string OLog::Log::ToString(bool showstacktrace) const {
    const std::string_view typeName = type == LogType::Message ? "Log" : EnumName(type);
    return Concat("[", typeName, "] ", message, "\n", showstacktrace ? stackTrace + "\n" : "");
}

OLog::OLog() {
    // The OLog constructed last becomes the shared instance.
    AppState<Capture>().instance = this;
}

Ref<OLog> OLog::instance() {
    return AppState<Capture>().instance;
}

void OLog::StartReceiveLogs() {
    TheLog().Written.Connect(
        this, [this](const LogEntry& entry) { HandleLog(entry.text, entry.stack, entry.type); });
}

void OLog::StopReceiveLogs() {
    TheLog().Written.Disconnect(this);
}

void OLog::HandleLog(std::string message, std::string stackTrace, LogType type) {
    logs.push_back({std::move(message), std::move(stackTrace), type});
    // Each call adds one entry, so dropping the single oldest one is enough to hold the limit.
    if (logs.size() > _maxLogs) logs.pop_front();
    // Set before the signal, so that a subscriber calling GetLogs leaves the flag cleared.
    _newMessage = true;
    LogsUpdated.Raise(logs);
}

OLog::Queue& OLog::GetLogs() {
    // Fetching counts as reading. The caller gets the live queue, not a copy, and later entries
    // change it.
    _newMessage = false;
    return logs;
}

void OLog::write(std::string_view str) {
    if (AppState<Capture>()._logenable) LogMessage("<", kMainThread, "> ", str);
}

void OLog::warning(std::string_view str, const Ref<Object>&) {
    if (AppState<Capture>()._logenable) LogWarning(str);
}

void OLog::error(std::string_view str, const Ref<Object>&) {
    if (AppState<Capture>()._logenable) LogError(str);
}

void OLog::SetLogEnable(bool enable) {
    AppState<Capture>()._logenable = enable;
}

}  // namespace ringlets
