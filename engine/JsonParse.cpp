#include "engine/JsonParse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/WorkMeter.h"

namespace Engine {
namespace {

// Well-formed UTF-8 as the text lexer takes it: no overlong forms, surrogates or code points past U+10FFFF.
bool ValidUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) more = 2, low = 0xA0;
        else if (c == 0xED) more = 2, high = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) more = 3, low = 0x90;
        else if (c == 0xF4) more = 3, high = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else return false;
        if (end - p <= more) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        p += more + 1;
    }
    return true;
}

// Builds the document from the parser's events. The library's own depth callback walks the parent
// container again after every value it keeps, which makes a long array of objects quadratic; here each
// event costs a constant, and no member is copied when its object grows.
template <class J>
class BoundedBuilder {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    BoundedBuilder(J& root, int maxDepth) : m_root(root), m_maxDepth(maxDepth) {}

    bool null() { return Put(J(nullptr)); }
    bool boolean(bool v) { return Put(J(v)); }
    bool number_integer(number_integer_t v) { return Put(J(v)); }
    bool number_unsigned(number_unsigned_t v) { return Put(J(v)); }
    bool number_float(number_float_t v, const string_t&) { return Put(J(v)); }
    bool string(string_t& v) { return Put(J(std::move(v))); }
    bool binary(binary_t&) { return false; }  // text has none

    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool start_array(std::size_t) { return Open(J::value_t::array); }

    bool key(string_t& k) {
        WorkMeter::Add();
        Frame& f = m_frames.back();
        if constexpr (kSortedObjects) {
            // A sorted object's nodes stay put as it grows: the value's slot is its node, and a repeated
            // key finds the same node, so its last value stays.
            m_slot = &(*f.target->template get_ptr<typename J::object_t*>())[std::move(k)];
        } else {
            m_slot = &Member(f, std::move(k));
        }
        return true;
    }

    bool end_object() {
        WorkMeter::Add();
        Frame& f = m_frames.back();
        if constexpr (kSortedObjects) {
            m_frames.pop_back();
            return true;
        }
        typename J::object_t members;
        if constexpr (requires { members.reserve(f.members.size()); }) members.reserve(f.members.size());
        for (auto& [k, v] : f.members) {
            if constexpr (requires { typename J::object_t::Container; })
                static_cast<typename J::object_t::Container&>(members).emplace_back(std::move(k), std::move(v));
            else
                members.emplace(std::move(k), std::move(v));
        }
        *f.target->template get_ptr<typename J::object_t*>() = std::move(members);
        m_frames.pop_back();
        return true;
    }

    bool end_array() {
        WorkMeter::Add();
        m_frames.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        m_errorByte = position;
        return false;
    }

    bool tooDeep() const { return m_tooDeep; }
    std::size_t errorByte() const { return m_errorByte; }

private:
    // The ordered document keeps its members in a vector, where a slot would move as it grows: its
    // members are collected apart and moved in once the object closes.
    static constexpr bool kSortedObjects = !requires { typename J::object_t::Container; };
    // Members linear-searched for a repeated key before an index is worth building.
    static constexpr size_t kScanMembers = 8;

    struct Frame {
        J* target;
        std::vector<std::pair<string_t, J>> members;
        std::unordered_map<string_t, size_t> index;
    };

    J& Member(Frame& f, string_t&& k) {
        if (f.members.size() < kScanMembers) {
            for (auto& m : f.members) {
                WorkMeter::Add();
                if (m.first == k) return m.second;
            }
        } else {
            if (f.index.empty())
                for (size_t i = 0; i < f.members.size(); ++i) f.index.emplace(f.members[i].first, i);
            WorkMeter::Add();
            auto [it, added] = f.index.emplace(k, f.members.size());
            if (!added) return f.members[it->second].second;
        }
        f.members.emplace_back(std::move(k), J());
        return f.members.back().second;
    }

    J* Slot() {
        if (m_frames.empty()) return &m_root;
        Frame& f = m_frames.back();
        if (f.target->is_array()) {
            auto& items = *f.target->template get_ptr<typename J::array_t*>();
            items.emplace_back();
            return &items.back();
        }
        return m_slot;
    }

    bool Put(J&& value) {
        WorkMeter::Add();
        *Slot() = std::move(value);
        return true;
    }

    bool Open(typename J::value_t kind) {
        WorkMeter::Add();
        if (static_cast<int>(m_frames.size()) >= m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        J* target = Slot();
        *target = J(kind);
        m_frames.push_back(Frame{target, {}, {}});
        return true;
    }

    J& m_root;
    int m_maxDepth;
    std::vector<Frame> m_frames;
    J* m_slot = nullptr;
    bool m_tooDeep = false;
    std::size_t m_errorByte = 0;
};

template <class J>
std::optional<J> Parse(std::string_view input, std::string& error, int maxDepth, size_t maxBytes) {
    if (input.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    J root;
    BoundedBuilder<J> builder(root, maxDepth);
    bool ok = false;
    try {
        ok = J::sax_parse(input.begin(), input.end(), &builder, J::input_format_t::json, true);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (builder.tooDeep()) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (!ok) {
        error = "not valid JSON at byte " + std::to_string(builder.errorByte());
        return std::nullopt;
    }
    return root;
}

// Reads CBOR straight into the document. The library's reader hands each string over one byte at a
// time and every value through the event interface; a window's template is read at its first opening,
// so this is on the path of every new window. It takes what the library's CBOR writer makes of a JSON
// document (and indefinite lengths), and refuses what text cannot hold.
class CborReader {
public:
    CborReader(std::span<const uint8_t> bytes, int maxDepth)
        : m_p(bytes.data()), m_begin(bytes.data()), m_end(bytes.data() + bytes.size()), m_maxDepth(maxDepth) {}

    // False with error set; the document is then unspecified.
    bool ReadDocument(nlohmann::json& out, std::string& error) {
        const bool ok = Value(out, 0) && (m_p == m_end || Invalid(m_p));
        if (ok) return true;
        switch (m_fault) {
        case Fault::EndsEarly: error = "CBOR ends early (" + std::to_string(m_end - m_begin) + " bytes)"; break;
        case Fault::TooDeep: error = "nested deeper than " + std::to_string(m_maxDepth) + " levels"; break;
        case Fault::Refused: error = std::string("CBOR holds ") + m_refused; break;
        default: error = "not valid CBOR at byte " + std::to_string(m_faultAt - m_begin + 1); break;
        }
        return false;
    }

private:
    enum class Fault { None, EndsEarly, Invalid, TooDeep, Refused };

    bool EndsEarly() {
        m_fault = Fault::EndsEarly;
        return false;
    }
    bool Invalid(const uint8_t* at) {
        m_fault = Fault::Invalid;
        m_faultAt = at;
        return false;
    }
    bool Refuse(const char* what) {
        m_fault = Fault::Refused;
        m_refused = what;
        return false;
    }

    size_t Left() const { return static_cast<size_t>(m_end - m_p); }

    bool Big(int n, uint64_t& v) {
        if (Left() < static_cast<size_t>(n)) return EndsEarly();
        v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | *m_p++;
        return true;
    }

    // The argument of a head whose low five bits are `info`. An indefinite length (31) is taken only
    // where `indefinite` is given.
    bool Argument(uint8_t info, const uint8_t* head, uint64_t& v, bool* indefinite = nullptr) {
        if (indefinite) *indefinite = false;
        if (info < 24) {
            v = info;
            return true;
        }
        switch (info) {
        case 24: return Big(1, v);
        case 25: return Big(2, v);
        case 26: return Big(4, v);
        case 27: return Big(8, v);
        case 31:
            if (!indefinite) return Invalid(head);
            *indefinite = true;
            v = 0;
            return true;
        default: return Invalid(head);
        }
    }

    // A text string's bytes appended to out; its head is at `head`.
    bool Text(uint8_t info, const uint8_t* head, std::string& out) {
        uint64_t n = 0;
        bool indefinite = false;
        if (!Argument(info, head, n, &indefinite)) return false;
        if (!indefinite) {
            if (n > Left()) return EndsEarly();
            out.append(reinterpret_cast<const char*>(m_p), static_cast<size_t>(n));
            m_p += n;
            return true;
        }
        // Chunks of definite text up to a break.
        for (;;) {
            if (m_p == m_end) return EndsEarly();
            const uint8_t* chunk = m_p++;
            if (*chunk == 0xFF) return true;
            if ((*chunk >> 5) != 3 || (*chunk & 31) == 31) return Invalid(chunk);
            if (!Text(*chunk & 31, chunk, out)) return false;
        }
    }

    bool Value(nlohmann::json& out, int depth) {
        WorkMeter::Add();
        if (m_p == m_end) return EndsEarly();
        const uint8_t* head = m_p++;
        const uint8_t major = *head >> 5, info = *head & 31;
        uint64_t n = 0;
        switch (major) {
        case 0:
            if (!Argument(info, head, n)) return false;
            out = static_cast<nlohmann::json::number_unsigned_t>(n);
            return true;
        case 1:
            if (!Argument(info, head, n)) return false;
            if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Refuse("an integer out of range");
            out = -1 - static_cast<int64_t>(n);
            return true;
        case 2: {
            bool indefinite = false;
            return Argument(info, head, n, &indefinite) && Refuse("a byte string");
        }
        case 3: {
            std::string s;
            if (!Text(info, head, s)) return false;
            if (!ValidUtf8(s)) return Refuse("a string that is not UTF-8");
            out = std::move(s);
            return true;
        }
        case 4: return Array(info, head, out, depth);
        case 5: return Map(info, head, out, depth);
        case 6: return Invalid(head);  // tags name types JSON has not
        default: return Simple(info, head, out);
        }
    }

    bool Open(int depth) {
        if (depth >= m_maxDepth) {
            m_fault = Fault::TooDeep;
            return false;
        }
        return true;
    }

    // True while a container has another item, the one with index i; the break that ends an
    // indefinite container is consumed.
    bool More(uint64_t i, uint64_t n, bool indefinite) {
        if (!indefinite) return i < n;
        if (m_p < m_end && *m_p == 0xFF) {
            ++m_p;
            return false;
        }
        return true;
    }

    bool Array(uint8_t info, const uint8_t* head, nlohmann::json& out, int depth) {
        uint64_t n = 0;
        bool indefinite = false;
        if (!Argument(info, head, n, &indefinite) || !Open(depth)) return false;
        out = nlohmann::json::array();
        auto& items = *out.get_ptr<nlohmann::json::array_t*>();
        // Every item takes a byte at least: a count past the input is cut short, not believed.
        if (!indefinite) items.reserve(static_cast<size_t>(std::min<uint64_t>(n, Left())));
        for (uint64_t i = 0; More(i, n, indefinite); ++i) {
            items.emplace_back();
            if (!Value(items.back(), depth + 1)) return false;
        }
        WorkMeter::Add();
        return true;
    }

    bool Map(uint8_t info, const uint8_t* head, nlohmann::json& out, int depth) {
        uint64_t n = 0;
        bool indefinite = false;
        if (!Argument(info, head, n, &indefinite) || !Open(depth)) return false;
        out = nlohmann::json::object();
        auto& members = *out.get_ptr<nlohmann::json::object_t*>();
        for (uint64_t i = 0; More(i, n, indefinite); ++i) {
            WorkMeter::Add();
            if (m_p == m_end) return EndsEarly();
            const uint8_t* keyHead = m_p++;
            if ((*keyHead >> 5) != 3) return Invalid(keyHead);
            std::string key;
            if (!Text(*keyHead & 31, keyHead, key)) return false;
            if (!ValidUtf8(key)) return Refuse("a key that is not UTF-8");
            // The writer puts a sorted document's keys in order, so each goes in at the end; a
            // repeated key finds its member, whose last value stays.
            auto it = members.emplace_hint(members.end(), std::move(key), nullptr);
            if (!Value(it->second, depth + 1)) return false;
        }
        WorkMeter::Add();
        return true;
    }

    bool Simple(uint8_t info, const uint8_t* head, nlohmann::json& out) {
        uint64_t bits = 0;
        double v = 0;
        switch (info) {
        case 20: out = false; return true;
        case 21: out = true; return true;
        case 22: out = nullptr; return true;
        case 25: {
            if (!Big(2, bits)) return false;
            const int exponent = static_cast<int>(bits >> 10 & 0x1F);
            const double mantissa = static_cast<double>(bits & 0x3FF);
            if (exponent == 31) return Refuse("a number that is not finite");
            v = exponent == 0 ? std::ldexp(mantissa, -24) : std::ldexp(mantissa + 1024, exponent - 25);
            if (bits & 0x8000) v = -v;
            break;
        }
        case 26: {
            if (!Big(4, bits)) return false;
            float f;
            const uint32_t word = static_cast<uint32_t>(bits);
            std::memcpy(&f, &word, sizeof f);
            v = f;
            break;
        }
        case 27: {
            if (!Big(8, bits)) return false;
            std::memcpy(&v, &bits, sizeof v);
            break;
        }
        default: return Invalid(head);  // undefined, other simple values, a break out of place
        }
        if (!std::isfinite(v)) return Refuse("a number that is not finite");
        out = v;
        return true;
    }

    const uint8_t* m_p;
    const uint8_t* m_begin;
    const uint8_t* m_end;
    int m_maxDepth;
    Fault m_fault = Fault::None;
    const uint8_t* m_faultAt = nullptr;
    const char* m_refused = nullptr;
};

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth, size_t maxBytes) {
    return Parse<nlohmann::json>(text, error, maxDepth, maxBytes);
}

std::optional<nlohmann::json> ParseCbor(std::span<const uint8_t> bytes, std::string& error, int maxDepth, size_t maxBytes) {
    if (bytes.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    nlohmann::json root;
    if (!CborReader(bytes, maxDepth).ReadDocument(root, error)) return std::nullopt;
    return root;
}

bool LooksLikeCborMap(std::span<const uint8_t> bytes) { return !bytes.empty() && bytes[0] >= 0xA0 && bytes[0] <= 0xBF; }

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error, int maxDepth,
                                                       size_t maxBytes) {
    return Parse<nlohmann::ordered_json>(text, error, maxDepth, maxBytes);
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace Engine
