#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/app/LogCommon.h"

namespace WukGame {

using KyvGame::FatalLogError;
using KyvGame::FormatArg;

enum class BLogLevel : uint8_t { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, FATAL = 16, ALL = 31 };

struct BLogEvent {
    BLogLevel Level = BLogLevel::NONE;
    std::string Message;  // the whole line: prefix and message
    float Time = 0;       // always 0: no sink reads it
};

class BIDLogHandler {
public:
    virtual ~BIDLogHandler() = default;
    virtual void Log(const BLogEvent& dLogEvent) = 0;
};

// The framework's logger (resources, transport, codec, battle core). Same design as DLogger; its
// line is "LEVEL|yy-MM-dd HH:mm:ss|message" on the 24-hour clock, and its fatal error raises
// "fatal error:" followed by the message. Its editor variants are written out below.
class BLogger {
public:
    static void SetLevel(uint32_t level);
    static bool IsSetLevel(uint32_t level);
    static void SetEditorMode(bool editor);
    static void SetEditorFatalException(bool needException);
    // Throws std::invalid_argument "log handler is null" for an empty sink and keeps the old one.
    static void SetLogHandler(std::unique_ptr<BIDLogHandler> handler);

    template <class... A>
    static void Log(BLogLevel level, std::string_view fmt, const A&... args) {
        Write(level, fmt, KyvGame::LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Debug(std::string_view fmt, const A&... args) {
        if (m_levelDebug) Write(BLogLevel::DEBUG, fmt, KyvGame::LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Info(std::string_view fmt, const A&... args) {
        if (m_levelInfo) Write(BLogLevel::INFO, fmt, KyvGame::LogDetail::MakeArgs(args...));
    }
    // In editor mode the line is repeated as an error.
    template <class... A>
    static void Warning(std::string_view fmt, const A&... args) {
        if (m_levelWarning) WarningLine(fmt, KyvGame::LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Error(std::string_view fmt, const A&... args) {
        if (m_levelError) Write(BLogLevel::ERROR, fmt, KyvGame::LogDetail::MakeArgs(args...));
    }
    template <class... A>
    static void Fatal(std::string_view fmt, const A&... args) {
        if (m_levelFatal) RaiseFatal(fmt, KyvGame::LogDetail::MakeArgs(args...));
    }

    static void Assert(bool expr);
    // The message is taken as it stands, not as a format.
    static void Assert(bool expr, std::string_view errFromat);
    template <class A0, class... A>
    static void Assert(bool expr, std::string_view errFromat, const A0& arg0, const A&... args) {
        if (!expr && m_levelFatal) RaiseFatalText(AssertText(errFromat, KyvGame::LogDetail::MakeArgs(arg0, args...)));
    }
    static void EditorAssert(bool expr);
    template <class... A>
    static void EditorAssert(bool expr, std::string_view errFromat, const A&... args) {
        if (!expr) EditorAssertFailed(AssertText(errFromat, KyvGame::LogDetail::MakeArgs(args...)));
    }

    // A warning in editor mode, nothing elsewhere.
    template <class... A>
    static void EditorWarning(std::string_view fmt, const A&... args) {
        if (m_editorMode) Warning(fmt, args...);
    }
    // A raising fatal only with both editor mode and the editor-fatal exception on; otherwise a fatal
    // line that never raises, written whatever the fatal switch says.
    template <class... A>
    static void EditorFatal(std::string_view fmt, const A&... args) {
        if (m_editorMode && m_editorFatalException) {
            Fatal(fmt, args...);
        } else {
            Write(BLogLevel::FATAL, fmt, KyvGame::LogDetail::MakeArgs(args...));
        }
    }

    // Objects logged on their own: their text is the format.
    template <KyvGame::LogObject T>
    static void Info(const T& message) {
        if (m_levelInfo) Write(BLogLevel::INFO, KyvGame::LogDetail::ObjectText(FormatArg(message)), {});
    }
    template <KyvGame::LogObject T>
    static void Warning(const T& message) {
        if (m_levelWarning) WarningLine(KyvGame::LogDetail::ObjectText(FormatArg(message)), {});
    }
    template <KyvGame::LogObject T>
    static void Fatal(const T& message) {
        if (m_levelFatal) RaiseFatal(KyvGame::LogDetail::ObjectText(FormatArg(message)), {});
    }

private:
    static void Write(BLogLevel level, std::string_view fmt, std::span<const FormatArg> args);
    static void WriteText(BLogLevel level, const std::string& message);
    static void WarningLine(std::string_view fmt, std::span<const FormatArg> args);
    [[noreturn]] static void RaiseFatal(std::string_view fmt, std::span<const FormatArg> args);
    [[noreturn]] static void RaiseFatalText(const std::string& message);
    static std::string AssertText(std::string_view errFromat, std::span<const FormatArg> args);
    static void EditorAssertFailed(const std::string& message);

    static inline uint32_t level_ = 31;
    static inline bool m_levelDebug = false;
    static inline bool m_levelInfo = false;
    static inline bool m_levelError = false;
    static inline bool m_levelWarning = false;
    static inline bool m_levelFatal = false;
    static inline bool m_editorMode = false;
    static inline bool m_editorFatalException = true;
};

}  // namespace WukGame
