/*
 * Keeps typed settings in one in-memory map and exchanges it with a JSON file. Reload replaces the
 * map with what the file holds, the setters and deletions touch memory only, and Save writes the
 * map out when its text or path differs from the last successful save. The file path follows
 * Application::persistentDataPath(), which must be set before Reload can find anything.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;

struct PrefsState {
    // std::less<> lets the getters search by string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    // The file and text the last save wrote: saving them again is skipped (the game saves after every
    // change of a client setting, most of which change nothing). The settings own their file.
    std::string writtenPath, writtenText;
};

PrefsState& P() {
    static PrefsState state;
    return state;
}

std::string PrefsPath() { return Application::persistentDataPath() + "/" + Prefs::FileName(); }

}  // namespace

namespace detail {
void ResetPrefs() { Prefs::Reload(); }
}  // namespace detail

void Prefs::Reload() {
    PrefsState& s = P();
    s.values.clear();
    // Forgetting the last save makes the next one write, even if the values come out the same as
    // before.
    s.writtenPath.clear();
    s.writtenText.clear();
    if (Application::persistentDataPath().empty() || !Files::Exists(PrefsPath())) return;
    auto text = Files::ReadAllText(PrefsPath());
    // Covers a failed read, the case in which ParseJson is not called.
    std::string error = "cannot be read";
    std::optional<nlohmann::json> parsed = text ? ParseJson(*text, error) : std::nullopt;
    // The order matters: the object check comes before the key look-ups, and contains() before [],
    // which would insert a missing key.
    if (parsed && (!parsed->is_object() || !parsed->contains("format") || (*parsed)["format"] != "prefs/1" ||
                   !parsed->contains("values") || !(*parsed)["values"].is_object())) {
        parsed.reset();
        error = "not a prefs/1 document";
    }
    if (!parsed) {
        // Set aside, not lost: the next save would overwrite it.
        const std::string aside = PrefsPath() + ".unreadable";
        // Clears the name for the move, so only the latest unreadable file is kept.
        Files::Delete(aside);
        const bool moved = Files::Move(PrefsPath(), aside);
        Debug::LogError("Stored settings are unreadable (" + error + ") and start empty" +
                        (moved ? "; the file is kept as " + aside : std::string()));
        return;
    }
    for (auto& item : (*parsed)["values"].items()) {
        // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
        const std::string& key = item.key();
        auto& v = item.value();
        auto skip = [&key](const char* why) { Debug::LogError("Stored setting values." + key + ": " + why + "; left out"); };
        // Each value is an object with one member whose key gives the type, such as {"i": 5}. A
        // bad entry is logged and skipped while the rest still load.
        if (!v.is_object() || v.size() != 1) {
            skip("must be an object with one of \"s\", \"i\", \"f\"");
            continue;
        }
        if (v.contains("s")) {
            if (v["s"].is_string()) s.values[key] = v["s"].get<std::string>();
            else skip("\"s\" must be a string");
        } else if (v.contains("i")) {
            const nlohmann::json& i = v["i"];
            // The unsigned check must come first: 18446744073709551615 read as int64_t would
            // become -1 and pass the range test.
            if (i.is_number_integer() && !(i.is_number_unsigned() && i.get<uint64_t>() > uint64_t(INT32_MAX)) &&
                i.get<int64_t>() >= INT32_MIN && i.get<int64_t>() <= INT32_MAX)
                s.values[key] = static_cast<int>(i.get<int64_t>());
            else skip("\"i\" must be a 32-bit integer");
        } else if (v.contains("f")) {
            const nlohmann::json& f = v["f"];
            // Checked as a double before narrowing: 1e39 is finite there but beyond the largest
            // float, about 3.4e38. A whole number such as 1 is accepted too.
            if (f.is_number() && std::isfinite(f.get<double>()) &&
                std::fabs(f.get<double>()) <= double(std::numeric_limits<float>::max()))
                s.values[key] = f.get<float>();
            else skip("\"f\" must be a number in the range of a float");
        } else {
            skip("must be an object with one of \"s\", \"i\", \"f\"");
        }
    }
}

// A key stored under another type counts as absent: after SetInt("a", 1), GetString("a", "x")
// returns "x", although HasKey("a") is true. The other getters work the same way, with no
// conversion.
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = P().values.find(key);
    if (it != P().values.end())
        if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto it = P().values.find(key);
    if (it != P().values.end())
        if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto it = P().values.find(key);
    if (it != P().values.end())
        if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

// Setting a key replaces its type as well as its value.
void Prefs::SetString(std::string_view key, std::string_view value) { P().values[std::string(key)] = std::string(value); }
void Prefs::SetInt(std::string_view key, int value) { P().values[std::string(key)] = value; }
void Prefs::SetFloat(std::string_view key, float value) { P().values[std::string(key)] = value; }

bool Prefs::HasKey(std::string_view key) { return P().values.find(key) != P().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto it = P().values.find(key);
    if (it != P().values.end()) P().values.erase(it);
}

// The file keeps its old content until the next Save.
void Prefs::DeleteAll() { P().values.clear(); }

bool Prefs::Save() {
    // Starts as an object so that an empty store is written as {}; a null here would make Reload
    // reject the file.
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, v] : P().values) {
        // The letter keeps int and float apart, so a float of 1 comes back as a float.
        if (auto* s = std::get_if<std::string>(&v)) values[key] = {{"s", *s}};
        else if (auto* i = std::get_if<int>(&v)) values[key] = {{"i", *i}};
        else values[key] = {{"f", std::get<float>(v)}};
    }
    nlohmann::json doc = {{"format", "prefs/1"}, {"values", values}};
    // Invalid UTF-8 in a value is replaced rather than failing the whole save.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    PrefsState& s = P();
    const std::string path = PrefsPath();
    // The path is compared too, so a changed persistent folder gets its own file even when the
    // text is the same.
    if (path == s.writtenPath && text == s.writtenText) return true;
    // Cleared before writing: if the write fails, the next Save with the same text tries again
    // instead of returning early.
    s.writtenPath.clear();
    if (!Files::WriteAtomic(path, text)) return false;
    s.writtenPath = path;
    s.writtenText = std::move(text);
    return true;
}

}  // namespace Engine
