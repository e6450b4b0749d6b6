/*
 * Builds log lines and hands them to one replaceable sink. Every line ends in WriteText, which
 * adds the level and time prefix; without a sink it is dropped. The level switches are tested by
 * the callers, not by Write or WriteText, so Log ignores them. Fatal paths write first and then
 * throw, and they throw even when no sink is set.
 */
#include "core/app/BLogger.h"

#include <stdexcept>
#include <utility>

#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"

namespace WukGame {

using KyvGame::CoreClock;
using KyvGame::StringFormat;

namespace {

std::unique_ptr<BIDLogHandler>& Handler() {
    // A function-local static is built on first use, so logging from another file's static
    // initialiser finds a valid, empty pointer.
    static std::unique_ptr<BIDLogHandler> handler;
    return handler;
}

}  // namespace

void BLogger::SetLevel(uint32_t level) {
    level_ = level;
    // Written through Log, so the change is reported even when the new level turns everything off.
    // The bits then set the switches: level 12 is 4 + 8, which leaves only warnings and errors on.
    Log(BLogLevel::NONE, "set log level to {0}", level);
    m_levelDebug = (level & 1) != 0;
    m_levelInfo = (level & 2) != 0;
    m_levelWarning = (level & 4) != 0;
    m_levelError = (level & 8) != 0;
    m_levelFatal = (level & 16) != 0;
}

// True when at least one bit is shared: after SetLevel(4), asking for 12 answers true.
bool BLogger::IsSetLevel(uint32_t level) { return (level & level_) != 0; }

void BLogger::SetEditorMode(bool editor) { m_editorMode = editor; }

void BLogger::SetEditorFatalException(bool needException) { m_editorFatalException = needException; }

void BLogger::SetLogHandler(std::unique_ptr<BIDLogHandler> handler) {
    if (!handler) throw std::invalid_argument("log handler is null");
    Handler() = std::move(handler);
}

void BLogger::Write(BLogLevel level, std::string_view fmt, std::span<const FormatArg> args) {
    // Tested before formatting, so no text is built when nobody would receive it.
    if (!Handler()) return;
    WriteText(level, StringFormat::FormatSpan(fmt, args));
}

// Takes finished text and never formats it, so braces in the message pass through as they are.
void BLogger::WriteText(BLogLevel level, const std::string& message) {
    BIDLogHandler* handler = Handler().get();
    if (handler == nullptr) return;
    std::string line = KyvGame::LogDetail::LevelName(static_cast<uint8_t>(level));
    line += '|';
    line += KyvGame::LogDetail::FrameworkDateText(CoreClock::LocalNow());
    line += '|';
    line += message;
    BLogEvent event{level, std::move(line), 0.0f};
    handler->Log(event);
}

void BLogger::WarningLine(std::string_view fmt, std::span<const FormatArg> args) {
    if (!Handler()) return;
    std::string message = StringFormat::FormatSpan(fmt, args);
    WriteText(BLogLevel::WARNING, message);
    if (m_editorMode) WriteText(BLogLevel::ERROR, message);
}

void BLogger::RaiseFatal(std::string_view fmt, std::span<const FormatArg> args) {
    RaiseFatalText(StringFormat::FormatSpan(fmt, args));
}

void BLogger::RaiseFatalText(const std::string& message) {
    WriteText(BLogLevel::FATAL, message);
    if (m_editorMode) WriteText(BLogLevel::ERROR, message);
    throw FatalLogError("fatal error:" + message);
}

std::string BLogger::AssertText(std::string_view errFromat, std::span<const FormatArg> args) {
    // The stack trace is appended after formatting, so braces inside it are not read as
    // placeholders.
    std::string format = "assert failed: ";
    format += errFromat;
    return StringFormat::FormatSpan(format, args) + "\n" + KyvGame::CurrentStackTrace();
}

void BLogger::Assert(bool expr) {
    // The trace is taken only on a failure with the fatal switch on; with the switch off, a failed
    // assert does nothing.
    if (!expr && m_levelFatal) RaiseFatalText("assert failed\n" + KyvGame::CurrentStackTrace());
}

void BLogger::Assert(bool expr, std::string_view errFromat) {
    if (!expr && m_levelFatal) {
        std::string message = "assert failed: ";
        message += errFromat;
        RaiseFatalText(message + "\n" + KyvGame::CurrentStackTrace());
    }
}

void BLogger::EditorAssert(bool expr) {
    if (!expr) EditorAssertFailed("assert failed\n" + KyvGame::CurrentStackTrace());
}

void BLogger::EditorAssertFailed(const std::string& message) {
    // In editor mode a failure raises, or stays silent when the fatal switch is off. Elsewhere it
    // is at most a warning line and execution goes on.
    if (m_editorMode) {
        if (m_levelFatal) RaiseFatalText(message);
    } else if (m_levelWarning) {
        WriteText(BLogLevel::WARNING, message);
    }
}

}  // namespace WukGame
