/*
 * Prints log entries, passes them to listeners, and turns caught exceptions into entries. An
 * exception that a listener throws comes back here through LogException, so Write can be entered
 * again while it is still raising.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/AppState.h"
#include "engine/core/Error.h"

namespace ringlets {

namespace {

const char* Label(LogType type) {
    switch (type) {
        case LogType::Message: return "note";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "";
}

}  // namespace

void Logger::Write(const LogEntry& entry) {
    // Relies on the declaration order of LogType, from the mildest to the gravest.
    if (entry.type >= printedFrom) {
        const std::string origin = entry.stack.empty() ? "" : Concat(" [", entry.stack, "]");
        std::fprintf(stderr, "%s: %s%s\n", Label(entry.type), entry.text.c_str(), origin.c_str());
    }
    // A listener that logs would otherwise never end.
    if (std::exchange(isRaising, true)) return;
    // An entry logged by a listener meanwhile is still printed, but not raised.
    Written.Raise(entry);
    isRaising = false;
}

Logger& TheLog() {
    return AppState<Logger>();
}

// Rethrows to learn the type, so `exception` must not be null. The first handler that fits wins,
// hence Error, which knows its source position, comes first. A std::out_of_range from a listener
// of Foo gives the stack "Foo listener, std::out_of_range".
void LogException(const std::exception_ptr& exception, const std::type_info& culprit,
                  std::string_view activity) {
    LogEntry entry{LogType::Exception, "Unknown exception", Concat(ClassName(culprit), " ", activity)};
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        entry.text = error.what();
        entry.stack += Concat(", ", error.Where().file_name(), ":", error.Where().line());
    } catch (const std::exception& error) {
        entry.text = error.what();
        entry.stack += Concat(", ", ClassName(typeid(error)));
    } catch (...) {  // NOLINT(bugprone-empty-catch): the entry already says all that is known
    }
    TheLog().Write(entry);
}

}  // namespace ringlets
