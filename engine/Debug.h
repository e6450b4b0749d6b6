#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The engine log: every line goes to standard error, to the log file when one
// is open, and to the registered listeners.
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
};

}  // namespace Engine
