#pragma once

// The JSON form of the skill display records. A record is an object keyed by its field names, nested
// records and arrays of records inline. A field the object leaves out keeps the record's default; keys
// that name no field are ignored. Values:
//   bool              true or false
//   i32, u32, byte    an integer within the field's range
//   enumeration       any 32-bit integer (the value, as the records store it)
//   FP                its raw Q32.32 value as an integer (1 is 4294967296)
//   TSVector          {"x": raw, "y": raw, "z": raw}; TSVector2 {"x": raw, "y": raw}; left-out parts are 0
//   text              a string; null for none
//   record            an object; null for none where the field may be absent
//   array             an array; null for none
// Reading stops at the first value of the wrong kind with an error naming its path
// ("m_allElemBullet[0].m_bulletData.m_initMoveSpeed: ..."), and once the records made pass
// kMaxRecordBytes: a short document of many empty records would otherwise cost gigabytes.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/skilldisp/SkillDispVisit.h"

namespace BattleCore {

class SkillDispJsonReader {
public:
    // Far above any real display tree.
    static constexpr size_t kMaxRecordBytes = size_t(16) << 20;
    void SetRecordBudget(size_t bytes) { m_budget = bytes; }

    // The first error, with the path of the value at fault.
    const std::string& Error() const { return m_error; }

    // Reads `value`, which must be an object, into `record` (a record kind or SkillDispData).
    template <class T>
    bool ReadRecord(const nlohmann::json& value, T& record) {
        if (!value.is_object()) return Fail("expected an object");
        FieldReader<T> reader{*this, value, record};
        VisitSkillDispFields<T>(reader);
        return reader.ok;
    }

    // Reads any value of the records' kinds (a record, a number, an array...) found at `path`.
    template <class T>
    bool ReadAt(const nlohmann::json& value, T& out, std::string path) {
        m_path = std::move(path);
        return Read(value, out);
    }

    bool Fail(std::string_view what) {
        m_error = (m_path.empty() ? std::string("document") : m_path) + ": " + std::string(what);
        return false;
    }

private:
    template <class T>
    struct FieldReader {
        SkillDispJsonReader& r;
        const nlohmann::json& object;
        T& record;
        bool ok = true;

        template <class C, class M, class... A>
        void operator()(M C::*field, const char* name, const char* /*label*/, const A&... /*annotations*/) {
            if (!ok) return;
            auto it = object.find(name);
            if (it == object.end()) return;
            const size_t mark = r.m_path.size();
            if (mark != 0) r.m_path += '.';
            r.m_path += name;
            ok = r.Read(*it, record.*field);
            r.m_path.resize(mark);
        }
    };

    template <class I>
    bool ReadInteger(const nlohmann::json& j, I& out, const char* expected) {
        if (!j.is_number_integer()) return Fail(expected);
        if (j.is_number_unsigned()) {
            const uint64_t v = j.get<uint64_t>();
            if (!std::in_range<I>(v)) return Fail(expected);
            out = static_cast<I>(v);
        } else {
            const int64_t v = j.get<int64_t>();
            if (!std::in_range<I>(v)) return Fail(expected);
            out = static_cast<I>(v);
        }
        return true;
    }

    bool Read(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return Fail("expected true or false");
        out = j.get<bool>();
        return true;
    }
    bool Read(const nlohmann::json& j, int32_t& out) {
        return ReadInteger(j, out, "expected a 32-bit integer");
    }
    bool Read(const nlohmann::json& j, uint32_t& out) {
        return ReadInteger(j, out, "expected an unsigned 32-bit integer");
    }
    bool Read(const nlohmann::json& j, uint8_t& out) { return ReadInteger(j, out, "expected an integer from 0 to 255"); }
    bool Read(const nlohmann::json& j, FP& out) {
        int64_t raw = 0;
        if (!ReadInteger(j, raw, "expected a raw fixed-point value (a 64-bit integer)")) return false;
        out = FP::FromRaw(raw);
        return true;
    }
    bool Read(const nlohmann::json& j, std::string& out) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) return Fail("expected a string");
        out = j.get<std::string>();
        return true;
    }
    bool Read(const nlohmann::json& j, TSVector& out) {
        if (!j.is_object()) return Fail("expected an object {\"x\", \"y\", \"z\"}");
        return ReadComponent(j, "x", out.x) && ReadComponent(j, "y", out.y) && ReadComponent(j, "z", out.z);
    }
    bool Read(const nlohmann::json& j, TSVector2& out) {
        if (!j.is_object()) return Fail("expected an object {\"x\", \"y\"}");
        return ReadComponent(j, "x", out.x) && ReadComponent(j, "y", out.y);
    }
    bool ReadComponent(const nlohmann::json& j, const char* name, FP& out) {
        auto it = j.find(name);
        if (it == j.end()) return true;
        const size_t mark = m_path.size();
        m_path += '.';
        m_path += name;
        const bool ok = Read(*it, out);
        m_path.resize(mark);
        return ok;
    }

    template <class E>
        requires std::is_enum_v<E>
    bool Read(const nlohmann::json& j, E& out) {
        std::underlying_type_t<E> v{};
        if (!ReadInteger(j, v, "expected an enumeration value (a 32-bit integer)")) return false;
        out = static_cast<E>(v);
        return true;
    }

    template <class R>
        requires(std::is_base_of_v<DEditorUIRuntime::DDataPropertyBase, R> || std::is_same_v<R, SkillDispData>)
    bool Read(const nlohmann::json& j, R& out) {
        return ReadRecord(j, out);
    }

    bool Spend(size_t bytes) {
        m_spent += bytes;
        return m_spent <= m_budget || Fail("the records pass " + std::to_string(m_budget) + " bytes");
    }

    template <class R>
    bool Read(const nlohmann::json& j, std::unique_ptr<R>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!Spend(sizeof(R))) return false;
        auto record = std::make_unique<R>();
        if (!ReadRecord(j, *record)) return false;
        out = std::move(record);
        return true;
    }

    template <class R>
    bool Read(const nlohmann::json& j, std::shared_ptr<const R>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!Spend(sizeof(R))) return false;
        auto record = std::make_shared<R>();
        if (!ReadRecord(j, *record)) return false;
        out = std::move(record);
        return true;
    }

    template <class E>
    bool Read(const nlohmann::json& j, std::optional<std::vector<E>>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_array()) return Fail("expected an array");
        // Entries are made one by one, so that a long array of wrong values fails before much is built.
        std::vector<E> items;
        const size_t mark = m_path.size();
        for (size_t i = 0; i < j.size(); ++i) {
            m_path += '[';
            m_path += std::to_string(i);
            m_path += ']';
            if (!Spend(sizeof(E))) return false;
            items.emplace_back();
            const bool ok = Read(j[i], items.back());
            m_path.resize(mark);
            if (!ok) return false;
        }
        out = std::move(items);
        return true;
    }

    std::string m_path;
    std::string m_error;
    size_t m_spent = 0;
    size_t m_budget = kMaxRecordBytes;
};

}  // namespace BattleCore
