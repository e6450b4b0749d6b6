#include "engine/JsonParse.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/WorkMeter.h"

namespace Engine {
namespace {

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

    // A binary form is checked for what text cannot hold, so both forms give the same documents.
    BoundedBuilder(J& root, int maxDepth, bool binaryForm) : m_root(root), m_maxDepth(maxDepth), m_binaryForm(binaryForm) {}

    bool null() { return Put(J(nullptr)); }
    bool boolean(bool v) { return Put(J(v)); }
    // The binary reader gives only negative integers here; one that is not wrapped past the 64-bit range.
    bool number_integer(number_integer_t v) { return m_binaryForm && v >= 0 ? Refuse("an integer out of range") : Put(J(v)); }
    bool number_unsigned(number_unsigned_t v) { return Put(J(v)); }
    bool number_float(number_float_t v, const string_t&) {
        return m_binaryForm && !std::isfinite(v) ? Refuse("a number that is not finite") : Put(J(v));
    }
    bool string(string_t& v) {
        if (m_binaryForm && !ValidUtf8(v)) return Refuse("a string that is not UTF-8");
        return Put(J(std::move(v)));
    }
    bool binary(binary_t&) { return Refuse("a byte string"); }

    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool start_array(std::size_t) { return Open(J::value_t::array); }

    bool key(string_t& k) {
        WorkMeter::Add();
        if (m_binaryForm && !ValidUtf8(k)) return Refuse("a key that is not UTF-8");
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
    const char* refused() const { return m_refused; }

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

    bool Refuse(const char* what) {
        m_refused = what;
        return false;
    }

    // Well-formed UTF-8 as the text lexer takes it: no overlong forms, surrogates or code points past U+10FFFF.
    static bool ValidUtf8(const string_t& s) {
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

    J& m_root;
    int m_maxDepth;
    bool m_binaryForm;
    const char* m_refused = nullptr;
    std::vector<Frame> m_frames;
    J* m_slot = nullptr;
    bool m_tooDeep = false;
    std::size_t m_errorByte = 0;
};

template <class J, class Input>
std::optional<J> Parse(Input input, std::string& error, int maxDepth, size_t maxBytes, bool cbor) {
    if (input.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    J root;
    BoundedBuilder<J> builder(root, maxDepth, cbor);
    bool ok = false;
    try {
        ok = J::sax_parse(input.begin(), input.end(), &builder, cbor ? J::input_format_t::cbor : J::input_format_t::json, true);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (builder.tooDeep()) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (builder.refused()) {
        error = std::string("CBOR holds ") + builder.refused();
        return std::nullopt;
    }
    if (!ok) {
        // The binary reader counts one byte past the end when the input stops inside a value.
        if (cbor && builder.errorByte() > input.size())
            error = "CBOR ends early (" + std::to_string(input.size()) + " bytes)";
        else
            error = std::string(cbor ? "not valid CBOR" : "not valid JSON") + " at byte " + std::to_string(builder.errorByte());
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth, size_t maxBytes) {
    return Parse<nlohmann::json>(text, error, maxDepth, maxBytes, false);
}

std::optional<nlohmann::json> ParseCbor(std::span<const uint8_t> bytes, std::string& error, int maxDepth, size_t maxBytes) {
    return Parse<nlohmann::json>(bytes, error, maxDepth, maxBytes, true);
}

bool LooksLikeCborMap(std::span<const uint8_t> bytes) { return !bytes.empty() && bytes[0] >= 0xA0 && bytes[0] <= 0xBF; }

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error, int maxDepth,
                                                       size_t maxBytes) {
    return Parse<nlohmann::ordered_json>(text, error, maxDepth, maxBytes, false);
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace Engine
