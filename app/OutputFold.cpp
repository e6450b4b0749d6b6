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

// Appends the line without its stamps to `out`.
void AppendUnstamped(std::string& out, std::string_view text) {
    const std::string_view level = LevelOf(text);
    if (level.empty()) {
        out += text;
        return;
    }
    size_t at = level.size() + 1;
    // The game's logger writes the seconds since start-up before its date.
    size_t number = at;
    while (number < text.size() && (std::isdigit(static_cast<unsigned char>(text[number])) || text[number] == '.' || text[number] == 'E' ||
                                     text[number] == 'e' || text[number] == '-' || text[number] == '+'))
        ++number;
    if (number > at && number < text.size() && text[number] == '|' && DateStamp(text, number + 1) != 0) at = number + 1;
    const size_t date = DateStamp(text, at);
    if (date == 0) {
        out += text;
        return;
    }
    out += level;
    out += '|';
    out += text.substr(at + date);
}

}  // namespace

std::string OutputFold::Unstamped(std::string_view text) {
    std::string out;
    AppendUnstamped(out, text);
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
    AppendUnstamped(key, text);
    key.push_back('\n');
    key.append(stack);
    if (m_lastTag != nullptr && key == m_lastKey) {
        ++m_repeats;
        return {};
    }
    std::string out = Flush();
    out += "[" + std::string(tag) + "] ";
    out += text;
    out += "\n";
    if (!stack.empty()) out += std::string(stack) + "\n";
    m_lastKey.swap(key);
    m_lastTag = tag;
    return out;
}

std::string OutputFold::Flush() {
    if (m_repeats == 0 || m_lastTag == nullptr) return {};
    std::string out = StringFormat::Format("[{0}] the line above came {1} more {2} in a row\n", m_lastTag, m_repeats,
                                           m_repeats == 1 ? "time" : "times");
    m_repeats = 0;
    return out;
}

}  // namespace KyvGame
