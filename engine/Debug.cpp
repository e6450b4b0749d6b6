/*
 * Writes each log line to standard error and the log file under one mutex, then hands it to the
 * listeners with the mutex released. A line from the main thread is delivered inside Write; one
 * from another thread is queued until DeliverPending runs. All state sits in a single LogState,
 * and its listener list is replaced, never edited, once published.
 */
#include "engine/Debug.h"
#include "engine/ConsoleFilter.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Files.h"

namespace Engine {

namespace {

// Owns copies of the text, because the views passed to Write may be gone by the time the line is
// delivered.
struct Pending {
    LogType type;
    std::string text, stack;
};

struct LogState {
    std::mutex mutex;
    // Replaced whole on each change, so a line's delivery takes the list without copying it.
    using Listeners = std::vector<std::pair<uint64_t, Debug::Listener>>;
    std::shared_ptr<const Listeners> listeners = std::make_shared<const Listeners>();
    std::string fileLine;  // the log file's line, kept for its capacity
    uint64_t nextToken = 1;
    bool console = true;
    std::unique_ptr<ConsoleFilter> consoleFilter;
    std::unique_ptr<FileAppender> file;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Pending> pending;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: lines may come during static destruction
    return *state;
}

// Taken while the program loads, on its main thread.
[[maybe_unused]] const bool g_mainThreadTaken = (State(), true);

// Only the list's pointer is taken under the lock. The calls run outside it, so a listener may
// log, or add and remove listeners, without locking the mutex twice. A listener removed meanwhile
// still gets this line, and the snapshot keeps its function alive.
void Deliver(LogType type, std::string_view text, std::string_view stack) {
    std::shared_ptr<const LogState::Listeners> snapshot;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        snapshot = State().listeners;
    }
    for (const auto& entry : *snapshot) entry.second(text, stack, type);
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
    bool onMain;
    {
        LogState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        int len = static_cast<int>(text.size());
        int slen = static_cast<int>(stack.size());
        if (s.console && s.consoleFilter) {
            const std::string shown = s.consoleFilter->Line(type, text, stack);
            if (!shown.empty()) std::fwrite(shown.data(), 1, shown.size(), stderr);
        } else if (s.console) {
            // The length is passed along because a string_view need not end in a null character.
            std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), len, text.data());
            if (!stack.empty()) std::fprintf(stderr, "%.*s\n", slen, stack.data());
        }
        if (s.file) {
            std::string& line = s.fileLine;
            line.assign("[").append(LogTypeName(type)).append("] ").append(text).push_back('\n');
            if (!stack.empty()) line.append(stack).push_back('\n');
            s.file->Append(line);
            // One very long line would otherwise keep its memory for the rest of the run; swapping
            // with an empty string releases it, which clear() need not do.
            if (line.capacity() > 64 * 1024) std::string().swap(line);
        }
        // Compared under the lock because SetMainThread may change the id. Delivery waits until
        // the block ends, since Deliver takes the same mutex.
        onMain = std::this_thread::get_id() == s.mainThread;
        if (!onMain) s.pending.push_back({type, std::string(text), std::string(stack)});
    }
    if (onMain) Deliver(type, text, stack);
}

void Debug::DeliverPending() {
    std::vector<Pending> batch;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        // Taking the whole queue at once lets other threads go on logging; what they add during
        // delivery waits for the next call. A main-thread line can thus reach listeners before an
        // older line from another thread.
        batch.swap(State().pending);
    }
    for (auto& p : batch) Deliver(p.type, p.text, p.stack);
}

uint64_t Debug::AddLogListener(Listener listener) {
    std::lock_guard<std::mutex> lock(State().mutex);
    uint64_t token = State().nextToken++;
    // Changes a copy, so snapshots held by a running Deliver stay as they are.
    auto list = std::make_shared<LogState::Listeners>(*State().listeners);
    list->emplace_back(token, std::move(listener));
    State().listeners = std::move(list);
    return token;
}

void Debug::RemoveLogListener(uint64_t token) {
    std::lock_guard<std::mutex> lock(State().mutex);
    const LogState::Listeners& list = *State().listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // An unknown or already removed token matches nothing and leaves the list alone.
        if (it->first != token) continue;
        auto rest = std::make_shared<LogState::Listeners>(list);
        rest->erase(rest->begin() + (it - list.begin()));
        State().listeners = std::move(rest);
        return;
    }
}

void Debug::SetConsoleOutput(bool enabled) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().console = enabled;
}

void SetConsoleFilter(std::unique_ptr<ConsoleFilter> filter) {
    std::unique_ptr<ConsoleFilter> old;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        LogState& s = State();
        if (s.consoleFilter && s.console) {
            const std::string owed = s.consoleFilter->Flush();
            if (!owed.empty()) std::fwrite(owed.data(), 1, owed.size(), stderr);
        }
        // The old filter is destroyed after the lock is released, as it was declared outside the
        // block, so its destructor does not run under the mutex.
        old = std::move(s.consoleFilter);
        s.consoleFilter = std::move(filter);
    }
}

bool Debug::OpenLogFile(const std::filesystem::path& path) {
    // The previous file is closed first, so when opening fails no log file is left open.
    CloseLogFile();
    if (path.empty()) return true;
    // Appended to only when it is this run's own regular file: never through a link, never a fifo.
    std::unique_ptr<FileAppender> f = FileAppender::OpenAt(path);
    if (!f) return false;
    std::lock_guard<std::mutex> lock(State().mutex);
    State().file = std::move(f);
    return true;
}

void Debug::CloseLogFile() {
    // Declared before the lock and so destroyed after it: the file is closed with the mutex
    // already free.
    std::unique_ptr<FileAppender> closed;
    std::lock_guard<std::mutex> lock(State().mutex);
    closed = std::move(State().file);
}

void Debug::SetMainThread() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

}  // namespace Engine
