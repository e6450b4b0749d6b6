#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Stored key-value settings. Values live in memory; Save writes them atomically to "prefs.json" in the
// persistent folder. At start the file is loaded; a missing or unreadable file gives an empty store.
class Prefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Forgets the memory and reads the file again.
    static void Reload();
    static const char* FileName() { return "prefs.json"; }
};

}  // namespace Engine
