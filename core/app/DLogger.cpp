/*
 * Filters, formats and delivers log lines to the one installed handler. The header's templates
 * test a level switch and pass on to Write or RaiseFatal; both end in WriteText, which adds the
 * prefix and calls the handler. Without a handler lines are dropped, but a fatal still throws.
 * Handler, stored setting and platform check share one lazily built state object, while the
 * switches are static members.
 */
#include "core/app/DLogger.h"

#include <stdexcept>
#include <utility>

#include "core/app/BLogger.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"

namespace KyvGame {

namespace {

struct DLoggerState {
    std::unique_ptr<IDLogHandler> handler;
    int closeLogValue = 0;  // stands in for the save record until a store is installed
    std::function<int()> readCloseLog;
    std::function<void(int)> writeCloseLog;
    std::function<bool()> isPcOrEditor;
};

DLoggerState& State() {
    static DLoggerState state;
    return state;
}

}  // namespace

void DLogger::SetLevel(uint32_t level) {
    level_ = level;
    // Log bypasses the switches, so this line reaches the handler even when the new level is 0.
    Log(DLogLevel::NONE, "set log level to {0}", level);
    m_levelDebug = (level & 1) != 0;
    m_levelInfo = (level & 2) != 0;
    m_levelWarning = (level & 4) != 0;
    m_levelError = (level & 8) != 0;
    m_levelFatal = (level & 16) != 0;
}

// True if at least one asked bit is in the mask: with mask 20 (16 + 4), asking for 12 (8 + 4)
// succeeds through the 4. Asking for 0 is always false.
bool DLogger::IsSetLevel(uint32_t level) { return (level & level_) != 0; }

void DLogger::SetEditorMode(bool editor) { m_editorMode = editor; }

void DLogger::SetLogHandler(std::unique_ptr<IDLogHandler> handler) {
    if (!handler) throw std::invalid_argument("log handler is null");
    State().handler = std::move(handler);
}

void DLogger::Write(DLogLevel level, std::string_view fmt, std::span<const FormatArg> args) {
    if (!State().handler) return;
    WriteText(level, StringFormat::FormatSpan(fmt, args));
}

void DLogger::WriteText(DLogLevel level, std::string message) {
    IDLogHandler* handler = State().handler.get();
    if (handler == nullptr) return;
    std::string line = StringFormat::Format("{0}|{1}|{2}|", LogDetail::LevelName(static_cast<uint8_t>(level)),
                                            CoreClock::RealtimeSinceStartup(),
                                            LogDetail::GameDateText(CoreClock::LocalNow()));
    // Appended and not passed as a format argument, because it is already formatted: braces in it
    // stay as they are.
    line += message;
    DLogEvent event{level, std::move(line), CoreClock::RealtimeSinceStartup()};
    handler->Log(event);
}

void DLogger::RaiseFatal(std::string_view fmt, std::span<const FormatArg> args) {
    RaiseFatalText(StringFormat::FormatSpan(fmt, args));
}

void DLogger::RaiseFatalText(std::string message) {
    // Written before the throw, so the line is out before the stack unwinds. The exception carries
    // the message without the prefix.
    WriteText(DLogLevel::FATAL, message);
    throw FatalLogError(message);
}

std::string DLogger::AssertText(std::string_view errFromat, std::span<const FormatArg> args) {
    std::string format = "assert failed: ";
    format += errFromat;
    // The stack trace is joined on after formatting, so braces in symbol names are not read as
    // placeholders.
    return StringFormat::FormatSpan(format, args) + "\n" + CurrentStackTrace();
}

void DLogger::Assert(bool expr) {
    if (!expr && m_levelFatal) RaiseFatalText("assert failed\n" + CurrentStackTrace());
}

void DLogger::EditorAssert(bool expr) {
    if (!expr) EditorAssertFailed("assert failed\n" + CurrentStackTrace());
}

// In editor mode a failure throws if the fatal switch is on; elsewhere it is only a warning line
// and the caller carries on.
void DLogger::EditorAssertFailed(std::string message) {
    if (m_editorMode) {
        if (m_levelFatal) RaiseFatalText(std::move(message));
    } else if (m_levelWarning) {
        WriteText(DLogLevel::WARNING, std::move(message));
    }
}

void DLogger::UpdateLogLevel() {
    auto& check = State().isPcOrEditor;
    if (check && !check()) return;
    // 20 is 16 + 4, which leaves fatal and warning lines on; 31 turns on all five switches.
    uint32_t level = IsCloseLog() ? 20 : 31;
    Log(DLogLevel::NONE, "UpdateLogLevel to {0}", level);
    SetLevel(level);
    WukGame::BLogger::SetLevel(level);
}

bool DLogger::IsCloseLog() {
    auto& state = State();
    int value = state.readCloseLog ? state.readCloseLog() : state.closeLogValue;
    return value > 0;
}

void DLogger::SetIsCloseLog(bool close) {
    auto& state = State();
    int value = close ? 1 : 0;
    if (state.writeCloseLog) {
        state.writeCloseLog(value);
    } else {
        state.closeLogValue = value;
    }
}

// Empty functions bring back the in-memory value, which still holds what was last set without a
// store.
void DLogger::SetCloseLogStore(std::function<int()> read, std::function<void(int)> writeAndSave) {
    State().readCloseLog = std::move(read);
    State().writeCloseLog = std::move(writeAndSave);
}

bool DLogger::HasCloseLogStore() { return State().readCloseLog && State().writeCloseLog; }

void DLogger::SetPcOrEditorCheck(std::function<bool()> isPcOrEditor) { State().isPcOrEditor = std::move(isPcOrEditor); }

}  // namespace KyvGame
