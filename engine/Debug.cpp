#include "engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<uint64_t, Debug::Listener>> listeners;
    uint64_t nextToken = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text, std::string_view stack) { Write(LogType::Exception, text, stack); }

void Debug::Write(LogType type, std::string_view text, std::string_view stack) {
    std::vector<Listener> snapshot;
    bool console;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        snapshot.reserve(State().listeners.size());
        for (auto& entry : State().listeners) snapshot.push_back(entry.second);
        console = State().console;
    }
    if (console) {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
        if (!stack.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(stack.size()), stack.data());
    }
    for (auto& listener : snapshot) listener(text, stack, type);
}

uint64_t Debug::AddLogListener(Listener listener) {
    std::lock_guard<std::mutex> lock(State().mutex);
    uint64_t token = State().nextToken++;
    State().listeners.emplace_back(token, std::move(listener));
    return token;
}

void Debug::RemoveLogListener(uint64_t token) {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& list = State().listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == token) {
            list.erase(it);
            return;
        }
    }
}

void Debug::SetConsoleOutput(bool enabled) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().console = enabled;
}

}  // namespace Engine
