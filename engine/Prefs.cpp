#include "engine/Prefs.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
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
    if (Application::persistentDataPath().empty() || !Files::Exists(PrefsPath())) return;
    auto text = Files::ReadAllText(PrefsPath());
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto broken = [] { Debug::LogError(std::string("Stored settings are unreadable and start empty: ") + PrefsPath()); };
    if (j.is_discarded() || !j.is_object() || j.value("format", "") != "prefs/1" || !j.contains("values") ||
        !j["values"].is_object())
        return broken();
    for (auto& [key, v] : j["values"].items()) {
        if (!v.is_object() || v.size() != 1) continue;
        if (v.contains("s") && v["s"].is_string()) s.values[key] = v["s"].get<std::string>();
        else if (v.contains("i") && v["i"].is_number_integer()) s.values[key] = v["i"].get<int>();
        else if (v.contains("f") && v["f"].is_number()) s.values[key] = v["f"].get<float>();
    }
}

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

void Prefs::SetString(std::string_view key, std::string_view value) { P().values[std::string(key)] = std::string(value); }
void Prefs::SetInt(std::string_view key, int value) { P().values[std::string(key)] = value; }
void Prefs::SetFloat(std::string_view key, float value) { P().values[std::string(key)] = value; }

bool Prefs::HasKey(std::string_view key) { return P().values.find(key) != P().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto it = P().values.find(key);
    if (it != P().values.end()) P().values.erase(it);
}

void Prefs::DeleteAll() { P().values.clear(); }

bool Prefs::Save() {
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, v] : P().values) {
        if (auto* s = std::get_if<std::string>(&v)) values[key] = {{"s", *s}};
        else if (auto* i = std::get_if<int>(&v)) values[key] = {{"i", *i}};
        else values[key] = {{"f", std::get<float>(v)}};
    }
    nlohmann::json doc = {{"format", "prefs/1"}, {"values", values}};
    // Invalid UTF-8 in a value is replaced rather than failing the whole save.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Files::WriteAtomic(PrefsPath(), text);
}

}  // namespace Engine
