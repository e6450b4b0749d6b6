/*
 * Both loaders end in ReadDocument, so text from the map and text from disk go through the same
 * parse and the same error log. The writer and the perturber share one shape: Record walks the
 * fields through VisitSkillDispFields, a small visitor hands each field to the Value overload for
 * its type, and Value calls Record again for a nested record, so one call covers the whole tree.
 * The perturber also carries a counter through that walk, so the values it gives depend on the
 * order in which fields and records are visited.
 */
#pragma once

// Test helpers for the skill display records: loaders that serve display documents from memory or from
// a folder, a writer of records into their JSON form (the reader's inverse), and a perturber that gives
// every field of a record a value other than its default.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/skilldisp/ISkillDispDataLoader.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "battle/skilldisp/SkillDispVisit.h"
#include "core/app/BLogger.h"

namespace BattleCore::testing {

// Reads a document as the host would: an unreadable one is logged and gives none.
inline std::shared_ptr<const SkillDispData> ReadDocument(const std::string& path, const std::string& text) {
    // Parse fills this text when it fails. The caller gets null, the same answer as for a path
    // with no document, so only the log tells the two cases apart.
    std::string error;
    std::optional<SkillDispScriptObject> asset = SkillDispReader::Parse(text, error);
    if (!asset) {
        WukGame::BLogger::Error("skill display {0} unreadable: {1}", path, error);
        return nullptr;
    }
    return asset->m_skillDispData;
}

// Documents held in memory by resource path; counts how often each path was asked for.
class MemorySkillDispLoader : public ISkillDispDataLoader {
public:
    std::shared_ptr<const SkillDispData> LoadSkillDispData(const std::string& path) override {
        // Counted before the lookup, so a path without a document is counted too. Nothing is
        // cached here: asking twice for one path gives a count of 2 and parses the text twice.
        ++loads[path];
        auto it = documents.find(path);
        if (it == documents.end()) return nullptr;
        return ReadDocument(path, it->second);
    }

    std::map<std::string, std::string> documents;
    std::map<std::string, int> loads;
};

// The documents <dir>/<id>.asset.json for the paths "SkillDisp/<id>".
class FolderSkillDispLoader : public ISkillDispDataLoader {
public:
    explicit FolderSkillDispLoader(std::string dir) : m_dir(std::move(dir)) {}

    std::shared_ptr<const SkillDispData> LoadSkillDispData(const std::string& path) override {
        const std::string prefix = "SkillDisp/";
        // A search that may only match at position 0, so this is a "starts with" test. With the
        // folder "d", "SkillDisp/12" becomes "d/12.asset.json".
        if (path.rfind(prefix, 0) != 0) return nullptr;
        std::ifstream in(m_dir + "/" + path.substr(prefix.size()) + ".asset.json", std::ios::binary);
        if (!in) return nullptr;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return ReadDocument(path, text);
    }

private:
    std::string m_dir;
};

// Records in their JSON form.
class SkillDispJsonWriter {
public:
    template <class T>
    static nlohmann::json Record(const T& record) {
        // Made an object at once, so a record without fields gives {} and not null.
        nlohmann::json object = nlohmann::json::object();
        FieldWriter<T> writer{object, record};
        VisitSkillDispFields<T>(writer);
        return object;
    }

    static nlohmann::json Value(bool v) { return v; }
    static nlohmann::json Value(int32_t v) { return v; }
    static nlohmann::json Value(uint32_t v) { return v; }
    static nlohmann::json Value(uint8_t v) { return v; }
    // The raw integer is written, so no rounding through a decimal form can change the value.
    static nlohmann::json Value(FP v) { return v.RawValue(); }
    static nlohmann::json Value(const TSVector& v) {
        return {{"x", v.x.RawValue()}, {"y", v.y.RawValue()}, {"z", v.z.RawValue()}};
    }
    static nlohmann::json Value(const TSVector2& v) { return {{"x", v.x.RawValue()}, {"y", v.y.RawValue()}}; }
    static nlohmann::json Value(const std::string& v) { return v; }
    template <class E>
        requires std::is_enum_v<E>
    static nlohmann::json Value(E v) {
        return static_cast<std::underlying_type_t<E>>(v);
    }
    template <class R>
        requires(std::is_base_of_v<DEditorUIRuntime::DDataPropertyBase, R> || std::is_same_v<R, SkillDispData>)
    static nlohmann::json Value(const R& v) {
        return Record(v);
    }
    template <class R>
    static nlohmann::json Value(const std::unique_ptr<R>& v) {
        return v ? Record(*v) : nlohmann::json();
    }
    template <class R>
    static nlohmann::json Value(const std::shared_ptr<const R>& v) {
        return v ? Record(*v) : nlohmann::json();
    }
    // An absent list becomes null and a present but empty one becomes [], which keeps the two
    // states apart in the JSON.
    template <class E>
    static nlohmann::json Value(const std::optional<std::vector<E>>& v) {
        if (!v) return nlohmann::json();
        nlohmann::json array = nlohmann::json::array();
        for (const E& e : *v) array.push_back(Value(e));
        return array;
    }

private:
    template <class T>
    struct FieldWriter {
        nlohmann::json& object;
        const T& record;
        // C is deduced apart from T because the element base fields arrive as pointers to members
        // of the base class, while the record is of the derived kind.
        template <class C, class M, class... A>
        void operator()(M C::*field, const char* name, const char* /*label*/, const A&... /*annotations*/) {
            object[name] = Value(record.*field);
        }
    };
};

// Gives every field a value other than the one it holds, different from field to field.
class SkillDispPerturber {
public:
    template <class T>
    void Record(T& record) {
        FieldPerturber<T> p{*this, record};
        VisitSkillDispFields<T>(p);
    }

    // A bool has only one other value, so a second pass over the same record brings it back.
    void Value(bool& v) { v = !v; }
    void Value(int32_t& v) { v += Next(); }
    void Value(uint32_t& v) { v += static_cast<uint32_t>(Next()); }
    // Adds 1 to 200, less than the 256 at which a byte returns to its old value. For example 250
    // with a count of 10 gives 261, stored as 5.
    void Value(uint8_t& v) { v = static_cast<uint8_t>(v + 1 + Next() % 200); }
    // The count is widened to 64 bits before the multiplication, so the product cannot overflow 32
    // bits. Raw 0 with a count of 3 becomes 196609.
    void Value(FP& v) { v = FP::FromRaw(v.RawValue() + int64_t{Next()} * 65536 + 1); }
    void Value(TSVector& v) {
        Value(v.x);
        Value(v.y);
        Value(v.z);
    }
    void Value(TSVector2& v) {
        Value(v.x);
        Value(v.y);
    }
    void Value(std::string& v) { v += "changed" + std::to_string(Next()); }
    template <class E>
        requires std::is_enum_v<E>
    void Value(E& v) {
        // Adds 1 to 7, so 2 with a count of 9 becomes 2 + 1 + 2 = 5. The result is not checked
        // against the named enumerators.
        v = static_cast<E>(static_cast<std::underlying_type_t<E>>(v) + 1 + Next() % 7);
    }
    template <class R>
        requires(std::is_base_of_v<DEditorUIRuntime::DDataPropertyBase, R> || std::is_same_v<R, SkillDispData>)
    void Value(R& v) {
        Record(v);
    }
    template <class R>
    void Value(std::unique_ptr<R>& v) {
        // A null pointer gets a record first, so the fields below it are perturbed as well.
        if (!v) v = std::make_unique<R>();
        Record(*v);
    }
    template <class R>
    void Value(std::shared_ptr<const R>& v) {
        // The pointee is const, so a new record is built from R's defaults and swapped in. Other
        // holders of the old pointer see no change.
        auto fresh = std::make_shared<R>();
        Record(*fresh);
        v = std::move(fresh);
    }
    template <class E>
    void Value(std::optional<std::vector<E>>& v) {
        if (!v) v.emplace();
        // Two elements are added to those present, then all are perturbed: an absent list ends
        // with 2, a list of 3 with 5.
        v->emplace_back();
        v->emplace_back();
        for (E& e : *v) Value(e);
    }

private:
    // Counts from 1, so the integer overloads never add zero on the first field.
    int32_t Next() { return ++m_counter; }

    template <class T>
    struct FieldPerturber {
        SkillDispPerturber& p;
        T& record;
        template <class C, class M, class... A>
        void operator()(M C::*field, const char* /*name*/, const char* /*label*/, const A&... /*annotations*/) {
            p.Value(record.*field);
        }
    };

    int32_t m_counter = 0;
};

}  // namespace BattleCore::testing
