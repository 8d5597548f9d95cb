#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/lifecycle/IOLog.h"

namespace ringlets {

/// Captures the last messages of the engine's log, for the debug overlay.
class OLog final : public Object {
public:
    struct Log {
        std::string ToString(bool showstacktrace) const;

        std::string message;
        std::string stackTrace;
        LogType type;
    };
    using Queue = std::deque<Log>;

    OLog();
    /// The capturer that was made last.
    static Ref<OLog> instance();

    void StartReceiveLogs();
    void StopReceiveLogs();
    void HandleLog(std::string message, std::string stackTrace, LogType type);

    /// The live queue, oldest first. Its messages no longer count as new.
    Queue& GetLogs();
    bool NewMessagesAvailable() const { return _newMessage; }

    /// Logs the text after the number of the calling thread.
    static void write(std::string_view str);
    static void warning(std::string_view str, const Ref<Object>& obj = {});
    static void error(std::string_view str, const Ref<Object>& obj = {});
    /// Diagnostics that are compiled in but never shown.
    static void write(std::same_as<bool> auto enable, std::string_view str) {}
    static void warning(std::same_as<bool> auto enable, std::string_view str) {}
    /// Silences, or lets through again, the helpers above.
    static void SetLogEnable(bool enable);

    Signal<const Queue&> LogsUpdated;

private:
    static constexpr std::size_t _maxLogs = 50;

    Queue logs;
    bool _newMessage = true;
};

/// A logging switch for code that is not a component.
class OLogger : public Object, public IOLog {
public:
    bool LogEnable() const override { return _logEnable; }
    void SetLogEnable(bool enable) override { _logEnable = enable; }
    void write(std::string_view) const {}
    void warning(std::string_view) const {}
    void error(std::string_view) const {}

private:
    bool _logEnable = true;
};

}  // namespace ringlets
