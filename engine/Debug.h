#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine log: every line goes to standard error, to the log file when one is open, and to the
// registered listeners. May be called from any thread: lines from another thread are written at once
// and reach the listeners at the next frame, on the main thread.
class Debug {
public:
    using Listener = std::function<void(std::string_view text, std::string_view stack, LogType type)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text, std::string_view stack = {});
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    // Returns a token for RemoveLogListener.
    static uint64_t AddLogListener(Listener listener);
    static void RemoveLogListener(uint64_t token);

    // Standard error output can be switched off (tests keep the listeners).
    static void SetConsoleOutput(bool enabled);

    // Appends to the file; an empty path closes it.
    static bool OpenLogFile(const std::filesystem::path& path);
    static void CloseLogFile();
    // The thread whose lines reach the listeners at once (the thread that loaded the program by default).
    static void SetMainThread();
    // Hands the lines of other threads to the listeners; the frame loop calls it.
    static void DeliverPending();
};

}  // namespace Engine
