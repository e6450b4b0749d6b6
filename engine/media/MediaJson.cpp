/*
 * Parses media documents and reads typed fields from them with strict checks. ParseMediaDocument
 * gives the root object, and JsonReader then reads its members by key. Readers of one document
 * share an error string: once it is set, the field readers return early, so the first problem is
 * the one reported.
 */
#include "engine/media/MediaJson.h"

#include <limits>

#include "engine/JsonParse.h"

namespace Engine::detail {

std::optional<nlohmann::json> ParseMediaDocument(const Bytes& bytes, std::string& error) {
    std::string parseError;
    std::optional<nlohmann::json> j =
        ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), parseError,
                  kMaxMediaDocumentDepth, kMaxMediaDocumentBytes);
    if (!j) {
        error = "document " + parseError;
        return std::nullopt;
    }
    // The readers look fields up by key, so a root array or plain value is refused here.
    if (!j->is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    return j;
}

// Keeps the first error. For path "layers[0]" and key "speed" the text starts with
// "layers[0].speed: expected".
void JsonReader::Fail(const std::string& key, const char* expected) {
    if (m_error.empty()) m_error = Join(key) + ": expected " + expected;
}

// Starting from the current value means an absent key writes the same number back; after an error
// the output is left alone.
void JsonReader::Number(const char* key, float& out) {
    double d = out;
    Number(key, d);
    if (ok()) out = static_cast<float>(d);
}

void JsonReader::Number(const char* key, double& out) {
    if (!Has(key) || !ok()) return;
    if (!m_j[key].is_number()) return Fail(key, "a number");
    out = m_j[key].get<double>();
}

void JsonReader::Int(const char* key, int& out) {
    if (!Has(key) || !ok()) return;
    const auto& v = m_j[key];
    if (!v.is_number_integer()) return Fail(key, "an integer");
    // Non-negative numbers are stored unsigned and may exceed int64_t, so they are compared as
    // uint64_t before any conversion. 2147483648 is refused here as out of range, while 2.0
    // already failed above because it is stored as a float.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                  v.get<int64_t>() > std::numeric_limits<int>::max()))
        return Fail(key, "an integer in range");
    out = static_cast<int>(v.get<int64_t>());
}

void JsonReader::Bool(const char* key, bool& out) {
    if (!Has(key) || !ok()) return;
    if (!m_j[key].is_boolean()) return Fail(key, "a boolean");
    out = m_j[key].get<bool>();
}

void JsonReader::String(const char* key, std::string& out) {
    if (!Has(key) || !ok()) return;
    if (!m_j[key].is_string()) return Fail(key, "a string");
    out = m_j[key].get<std::string>();
}

namespace {
// Accepts an array of 2 to n numbers, or an object with some of the names. Parts not given keep
// what out held: [1, 2] over (0, 0, 5) gives (1, 2, 5). On failure out may be partly written, so
// callers pass a temporary.
bool ReadFloatArray(const nlohmann::json& v, float* out, size_t n, const char* const* names) {
    if (v.is_array()) {
        if (v.size() < 2 || v.size() > n) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        for (size_t i = 0; i < n; ++i)
            if (v.contains(names[i])) {
                if (!v[names[i]].is_number()) return false;
                out[i] = v[names[i]].get<float>();
            }
        return true;
    }
    return false;
}
}  // namespace

void JsonReader::Vec3(const char* key, Vector3& out) {
    if (!Has(key) || !ok()) return;
    static const char* const names[] = {"x", "y", "z"};
    // Filled with the current value so that missing parts survive, and copied back only on
    // success.
    float f[3] = {out.x, out.y, out.z};
    if (!ReadFloatArray(m_j[key], f, 3, names)) return Fail(key, "a vector");
    out = {f[0], f[1], f[2]};
}

void JsonReader::Vec4(const char* key, Vector4& out) {
    if (!Has(key) || !ok()) return;
    static const char* const names[] = {"x", "y", "z", "w"};
    float f[4] = {out.x, out.y, out.z, out.w};
    if (!ReadFloatArray(m_j[key], f, 4, names)) return Fail(key, "a vector");
    out = {f[0], f[1], f[2], f[3]};
}

// A string is parsed as an HTML colour; other values go through the numeric forms, where [1, 0]
// sets red and green and keeps blue and alpha.
void JsonReader::ColorValue(const char* key, Color& out) {
    if (!Has(key) || !ok()) return;
    const auto& v = m_j[key];
    if (v.is_string()) {
        auto c = ParseHtmlColor(v.get<std::string>());
        if (!c) return Fail(key, "a colour");
        out = *c;
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float f[4] = {out.r, out.g, out.b, out.a};
    if (!ReadFloatArray(v, f, 4, names)) return Fail(key, "a colour");
    out = {f[0], f[1], f[2], f[3]};
}

}  // namespace Engine::detail
