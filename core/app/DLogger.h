#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/app/LogCommon.h"

namespace KyvGame {

enum class DLogLevel : uint8_t { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, FATAL = 16, ALL = 31 };

struct DLogEvent {
    DLogLevel Level = DLogLevel::NONE;
    std::string Message;  // the whole line: prefix and message
    float Time = 0;       // real seconds since start-up
};

class IDLogHandler {
public:
    virtual ~IDLogHandler() = default;
    virtual void Log(const DLogEvent& dLogEvent) = 0;
};

// The game's logger. A line is "LEVEL|seconds since start-up|yy-MM-dd hh:mm:ss|message" (the hour on
// the 12-hour clock, without AM/PM), handed to the one installed sink. The level switch is tested before any
// formatting. A fatal line raises FatalLogError carrying the message: that is how an assertion
// ends the current engine callback.
//
// Every message is a composite format ("{0}") read by StringFormat, which never fails on a bad or
// unmatched placeholder.
class DLogger {
public:
    static void SetLevel(uint32_t level);
    // Answers from the stored mask, not from the switches.
    static bool IsSetLevel(uint32_t level);
    static void SetEditorMode(bool editor);
    // Throws std::invalid_argument "log handler is null" for an empty sink and keeps the old one.
    static void SetLogHandler(std::unique_ptr<IDLogHandler> handler);

    // Writes whatever the switches say.
    template <class... A>
    static void Log(DLogLevel level, std::string_view fmt, const A&... args) {
        Write(level, fmt, LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Debug(std::string_view fmt, const A&... args) {
        if (m_levelDebug) Write(DLogLevel::DEBUG, fmt, LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Info(std::string_view fmt, const A&... args) {
        if (m_levelInfo) Write(DLogLevel::INFO, fmt, LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Warning(std::string_view fmt, const A&... args) {
        if (m_levelWarning) Write(DLogLevel::WARNING, fmt, LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Error(std::string_view fmt, const A&... args) {
        if (m_levelError) Write(DLogLevel::ERROR, fmt, LogDetail::MakeArgs(args...));
    }
    // With the fatal switch off nothing happens; otherwise the line is written and FatalLogError raised.
    template <class... A>
    static void Fatal(std::string_view fmt, const A&... args) {
        if (m_levelFatal) RaiseFatal(fmt, LogDetail::MakeArgs(args...));
    }

    static void Assert(bool expr);
    template <class... A>
    static void Assert(bool expr, std::string_view errFromat, const A&... args) {
        if (!expr && m_levelFatal) RaiseFatalText(AssertText(errFromat, LogDetail::MakeArgs(args...)));
    }
    static void EditorAssert(bool expr);
    template <class... A>
    static void EditorAssert(bool expr, std::string_view errFromat, const A&... args) {
        if (!expr) EditorAssertFailed(AssertText(errFromat, LogDetail::MakeArgs(args...)));
    }

    // A warning in the editor, an error elsewhere.
    template <class... A>
    static void EditorWarning(std::string_view fmt, const A&... args) {
        if (m_editorMode) {
            Warning(fmt, args...);
        } else {
            Error(fmt, args...);
        }
    }
    // A raising fatal in the editor, a warning elsewhere.
    template <class... A>
    static void EditorFatal(std::string_view fmt, const A&... args) {
        if (m_editorMode) {
            Fatal(fmt, args...);
        } else {
            Warning(fmt, args...);
        }
    }

    // Objects logged on their own: their text is the format.
    template <LogObject T>
    static void Warning(const T& message) {
        if (m_levelWarning) Write(DLogLevel::WARNING, LogDetail::ObjectText(FormatArg(message)), {});
    }
    template <LogObject T>
    static void Error(const T& message) {
        if (m_levelError) Write(DLogLevel::ERROR, LogDetail::ObjectText(FormatArg(message)), {});
    }
    template <LogObject T>
    static void Fatal(const T& message) {
        if (m_levelFatal) RaiseFatal(LogDetail::ObjectText(FormatArg(message)), {});
    }
    // The game's object form of Info writes nothing at any level.
    template <LogObject T>
    static void Info(const T&) {}

    // PC and editor builds only: level 20 when the log is closed, else 31, for both loggers.
    static void UpdateLogLevel();

    // Whether the player closed the detailed log; kept in a save record of the session layer, reached
    // through the store below (an in-memory value until one is installed).
    static bool IsCloseLog();
    static void SetIsCloseLog(bool close);
    static void SetCloseLogStore(std::function<int()> read, std::function<void(int)> writeAndSave);
    static bool HasCloseLogStore();
    // Whether this is a PC or editor build; true until the platform layer installs its answer.
    static void SetPcOrEditorCheck(std::function<bool()> isPcOrEditor);

private:
    static void Write(DLogLevel level, std::string_view fmt, std::span<const FormatArg> args);
    static void WriteText(DLogLevel level, std::string message);
    [[noreturn]] static void RaiseFatal(std::string_view fmt, std::span<const FormatArg> args);
    [[noreturn]] static void RaiseFatalText(std::string message);
    static std::string AssertText(std::string_view errFromat, std::span<const FormatArg> args);
    static void EditorAssertFailed(std::string message);

    static inline uint32_t level_ = 31;
    static inline bool m_levelDebug = false;
    static inline bool m_levelInfo = false;
    static inline bool m_levelError = false;
    static inline bool m_levelWarning = false;
    static inline bool m_levelFatal = false;
    static inline bool m_editorMode = false;
};

}  // namespace KyvGame
