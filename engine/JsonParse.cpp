#include "engine/JsonParse.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/WorkMeter.h"

namespace Engine {
namespace {

// Builds the document from the parser's events. The library's own depth callback walks the parent
// container again after every value it keeps, which makes a long array of objects quadratic; here each
// event costs a constant, and an object's members are collected apart and moved in once it closes, so
// no member is copied when its object grows.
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
    bool binary(binary_t& v) { return Put(J::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool start_array(std::size_t) { return Open(J::value_t::array); }

    bool key(string_t& k) {
        WorkMeter::Add();
        Frame& f = m_frames.back();
        m_slot = &Member(f, std::move(k));
        return true;
    }

    bool end_object() {
        WorkMeter::Add();
        Frame& f = m_frames.back();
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
std::optional<J> Parse(std::string_view text, std::string& error, int maxDepth, size_t maxBytes) {
    if (text.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    J root;
    BoundedBuilder<J> builder(root, maxDepth);
    bool ok = false;
    try {
        ok = J::sax_parse(text.begin(), text.end(), &builder);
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

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth, size_t maxBytes) {
    return Parse<nlohmann::json>(text, error, maxDepth, maxBytes);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error, int maxDepth,
                                                       size_t maxBytes) {
    return Parse<nlohmann::ordered_json>(text, error, maxDepth, maxBytes);
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace Engine
