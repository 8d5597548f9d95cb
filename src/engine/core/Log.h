#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Strings.h"

namespace ringlets {

enum class LogType { Message, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
    std::string stack;  // where an exception came from; empty for other entries

    bool IsFailure() const { return type == LogType::Error || type == LogType::Exception; }
};

/// The application's log. Entries at or above `printedFrom` also go to standard error.
class Logger {
public:
    void Write(const LogEntry& entry);

    Signal<const LogEntry&> Written;
    LogType printedFrom = LogType::Warning;

private:
    bool isRaising = false;
};

Logger& TheLog();

/// Each joins its arguments as `Concat` does. In tests and in the driver an error is a failure, so
/// what a player or a network can cause in the ordinary way is a warning.
void LogMessage(const auto&... pieces) {
    TheLog().Write({LogType::Message, Concat(pieces...)});
}
void LogWarning(const auto&... pieces) {
    TheLog().Write({LogType::Warning, Concat(pieces...)});
}
void LogError(const auto&... pieces) {
    TheLog().Write({LogType::Error, Concat(pieces...)});
}

}  // namespace ringlets
