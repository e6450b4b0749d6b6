#include "app/OutputFold.h"

#include <cctype>
#include <initializer_list>

#include "core/util/StringFormat.h"

namespace KyvGame {

namespace {

bool Digits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return false;
    for (size_t i = at; i < at + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// "yy-MM-dd hh:mm:ss|" at `at`: its length, else 0.
size_t DateStamp(std::string_view text, size_t at) {
    constexpr size_t kLength = 18;
    if (at + kLength > text.size()) return 0;
    for (size_t i : {0u, 3u, 6u, 9u, 12u, 15u})
        if (!Digits(text, at + i, 2)) return 0;
    const std::string_view marks = text.substr(at, kLength);
    if (marks[2] != '-' || marks[5] != '-' || marks[8] != ' ' || marks[11] != ':' || marks[14] != ':' || marks[17] != '|') return 0;
    return kLength;
}

// The logger's level name the line begins with, followed by '|'; empty when there is none.
std::string_view LevelOf(std::string_view text) {
    for (std::string_view level : {"NONE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL"})
        if (text.size() > level.size() && text.substr(0, level.size()) == level && text[level.size()] == '|') return level;
    return {};
}

// Where the loggers' stamps of the line end ("WARNING|0.43|27-01-01 09:23:34|" or
// "WARNING|27-01-01 21:23:34|"), with the logger that wrote them: 1 the game's (seconds since start-up,
// then the date), 2 the framework's (the date). 0, and source 0, for a line without them (the run's
// own lines, the engine's).
size_t StampsEnd(std::string_view text, int& source) {
    source = 0;
    const std::string_view level = LevelOf(text);
    if (level.empty()) return 0;
    size_t at = level.size() + 1;
    // The game's logger writes the seconds since start-up before its date.
    size_t number = at;
    while (number < text.size() && (std::isdigit(static_cast<unsigned char>(text[number])) || text[number] == '.' || text[number] == 'E' ||
                                     text[number] == 'e' || text[number] == '-' || text[number] == '+'))
        ++number;
    const bool seconds = number > at && number < text.size() && text[number] == '|' && DateStamp(text, number + 1) != 0;
    if (seconds) at = number + 1;
    const size_t date = DateStamp(text, at);
    if (date == 0) return 0;
    source = seconds ? 1 : 2;
    return at + date;
}

// Appends the line without its stamps to `out`; the logger that wrote it goes to `source`.
void AppendUnstamped(std::string& out, std::string_view text, int& source) {
    const size_t end = StampsEnd(text, source);
    if (end == 0) {
        out += text;
        return;
    }
    out += LevelOf(text);
    out += '|';
    out += text.substr(end);
}

}  // namespace

std::string OutputFold::Unstamped(std::string_view text) {
    std::string out;
    int source = 0;
    AppendUnstamped(out, text, source);
    return out;
}

const char* OutputFold::Tag(Engine::LogType type, std::string_view text) {
    const std::string_view level = LevelOf(text);
    if (level == "WARNING") return Engine::LogTypeName(Engine::LogType::Warning);
    if (level == "ERROR" || level == "FATAL") return Engine::LogTypeName(Engine::LogType::Error);
    if (!level.empty()) return Engine::LogTypeName(Engine::LogType::Log);
    return Engine::LogTypeName(type);
}

std::string OutputFold::Line(Engine::LogType type, std::string_view text, std::string_view stack) {
    const bool copyOfWarning = m_haveCame && type == Engine::LogType::Error && m_cameType == Engine::LogType::Warning && stack.empty() &&
                               m_came == text && LevelOf(text) == "WARNING";
    m_haveCame = true;
    m_cameType = type;
    m_came.assign(text);
    if (copyOfWarning) {
        // A third copy is a line of its own.
        m_cameType = Engine::LogType::Log;
        return {};
    }
    const char* tag = Tag(type, text);
    // Built in a kept buffer: a line repeated every frame costs no allocation.
    std::string& key = m_key;
    key.assign(tag).push_back('\n');
    const size_t lineAt = key.size();
    int from = 0;
    AppendUnstamped(key, text, from);
    const size_t lineEnd = key.size();
    key.push_back('\n');
    key.append(stack);
    Source& own = m_sources[from];
    if (own.lastTag != nullptr && key == own.lastKey) {
        ++own.repeats;
        own.quiet = 0;
        return {};
    }
    std::string out = FlushSource(own);
    for (int i = 0; i < kSources; ++i) {
        Source& other = m_sources[i];
        if (i == from || other.repeats == 0) continue;
        if (++other.quiet >= kQuietLines) out += FlushSource(other);
    }
    out += "[" + std::string(tag) + "] ";
    out += text;
    out += "\n";
    if (!stack.empty()) out += std::string(stack) + "\n";
    own.lastLine.assign(key, lineAt, lineEnd - lineAt);
    own.lastKey.swap(key);
    own.lastTag = tag;
    return out;
}

std::string OutputFold::FlushSource(Source& source) {
    source.quiet = 0;
    if (source.repeats == 0 || source.lastTag == nullptr) return {};
    std::string out = StringFormat::Format("[{0}] the line \"{1}\" came {2} more {3} in a row\n", source.lastTag, source.lastLine,
                                           source.repeats, source.repeats == 1 ? "time" : "times");
    source.repeats = 0;
    return out;
}

std::string OutputFold::Flush() {
    std::string out;
    for (Source& source : m_sources) out += FlushSource(source);
    return out;
}

}  // namespace KyvGame
