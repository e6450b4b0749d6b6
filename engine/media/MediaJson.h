#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Math.h"

namespace Engine::detail {

// Strict reading of the media documents: bounded size and depth; a wrong type is an error naming the
// field's path ("layers[0].states[2].speed").
constexpr size_t kMaxMediaDocumentBytes = 16u << 20;
constexpr int kMaxMediaDocumentDepth = 32;

// The parsed object, or none with `error` set.
std::optional<nlohmann::json> ParseMediaDocument(const Bytes& bytes, std::string& error);

class JsonReader {
public:
    JsonReader(const nlohmann::json& j, std::string path, std::string& error) : m_j(j), m_path(std::move(path)), m_error(error) {}
    bool ok() const { return m_error.empty(); }
    const nlohmann::json& json() const { return m_j; }
    const std::string& path() const { return m_path; }
    bool Has(const char* key) const { return m_j.is_object() && m_j.contains(key) && !m_j[key].is_null(); }
    void Fail(const std::string& key, const char* expected);

    // Each leaves `out` unchanged when the key is absent or null; a value of another kind sets the error.
    void Number(const char* key, float& out);
    void Number(const char* key, double& out);
    void Int(const char* key, int& out);
    void Bool(const char* key, bool& out);
    void String(const char* key, std::string& out);
    void Vec3(const char* key, Vector3& out);
    void Vec4(const char* key, Vector4& out);
    void ColorValue(const char* key, Color& out);
    // Visits each element of an array field with its own reader.
    template <class F>
    void Array(const char* key, F&& each) {
        if (!Has(key) || !ok()) return;
        const auto& a = m_j[key];
        if (!a.is_array()) return Fail(key, "an array");
        for (size_t i = 0; i < a.size() && ok(); ++i) {
            JsonReader r(a[i], Join(key) + "[" + std::to_string(i) + "]", m_error);
            each(r);
        }
    }
    template <class F>
    void Object(const char* key, F&& fn) {
        if (!Has(key) || !ok()) return;
        if (!m_j[key].is_object()) return Fail(key, "an object");
        JsonReader r(m_j[key], Join(key), m_error);
        fn(r);
    }
    // A required object element of an array.
    bool RequireObject() {
        if (m_j.is_object()) return true;
        m_error = m_path + ": expected an object";
        return false;
    }
    std::string Join(const std::string& key) const { return m_path.empty() ? key : m_path + "." + key; }

private:
    const nlohmann::json& m_j;
    std::string m_path;
    std::string& m_error;
};

}  // namespace Engine::detail
