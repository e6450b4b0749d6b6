/*
 * Collects log lines through a listener that is registered for the object's whole life, then
 * answers queries by scanning the entries in order.
 */
#include "engine/testing/LogCapture.h"

namespace Engine::Testing {

LogCapture::LogCapture(bool quiet) : m_quiet(quiet) {
    if (m_quiet) Debug::SetConsoleOutput(false);
    // The listener holds this, so the object must stay at its address until the destructor removes
    // the listener. The views are copied into strings that the entry owns.
    m_token = Debug::AddLogListener([this](std::string_view text, std::string_view stack, LogType type) {
        m_entries.push_back({type, std::string(text), std::string(stack)});
    });
}

LogCapture::~LogCapture() {
    Debug::RemoveLogListener(m_token);
    if (m_quiet) Debug::SetConsoleOutput(true);
}

size_t LogCapture::Count(LogType type) const {
    size_t n = 0;
    for (auto& e : m_entries)
        if (e.type == type) ++n;
    return n;
}

// An empty text matches any entry, but still gives false when nothing was logged.
bool LogCapture::Contains(std::string_view text) const {
    for (auto& e : m_entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (auto& e : m_entries)
        if (e.type == type && e.text.find(text) != std::string::npos) return true;
    return false;
}

// Gives "[type] text" for each entry; stacks are left out.
std::string LogCapture::Text() const {
    std::string out;
    for (auto& e : m_entries) out += std::string("[") + LogTypeName(e.type) + "] " + e.text + "\n";
    return out;
}

}  // namespace Engine::Testing
