#pragma once

// Config table files, as the game's tables and the battle's own tables both read them: a 20-byte
// head, then the rows back to back. The reading here is strict and logs nothing; each side reports
// the failures it is handed through its own logger.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/ProtoBaseStruct.h"

namespace ProtoBase {

inline constexpr uint32_t RES_FILE_TAG = 11759;

// The head of a table file: five big-endian u32. Only tag and resnum are used; len, version and
// crc32 are kept as written.
struct ResFileHead {
    static constexpr int32_t kSize = 20;

    uint32_t tag = 0;
    uint32_t len = 0;
    uint32_t version = 0;
    uint32_t resnum = 0;
    uint32_t crc32 = 0;
};

// The head at the buffer's position; none when fewer than 20 bytes are left (nothing is read) or
// the tag is not RES_FILE_TAG. On success the buffer stands on the first row.
std::optional<ResFileHead> ParseResFileHead(PbReadBuf& buffer);

// The rows of one table in file order. Rows never change after loading and are shared by every
// table built from the same file.
template <class T>
using ResRowList = std::vector<std::shared_ptr<const T>>;

namespace detail {
template <class T>
constexpr std::string_view PrettyTypeName() {
    // "... [with T = ResDef::GoodsConfig; ...]" (gcc) or "... [T = ResDef::GoodsConfig]" (clang).
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t start = text.find("T = ") + 4;
    return text.substr(start, text.find_first_of(";]", start) - start);
}
}  // namespace detail

// The bare name of a record type, without its namespace: the name of its table file.
template <class T>
constexpr std::string_view ResTypeName() {
    std::string_view name = detail::PrettyTypeName<T>();
    const size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

// The record type with its namespace, written with dots ("ResDef.GoodsConfig"), as look-up misses
// name it.
template <class T>
std::string ResTypeFullName() {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on an inlined replace.
    const std::string_view pretty = detail::PrettyTypeName<T>();
    std::string name;
    name.reserve(pretty.size());
    for (size_t i = 0; i < pretty.size(); ++i) {
        if (pretty[i] == ':' && i + 1 < pretty.size() && pretty[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += pretty[i];
        }
    }
    return name;
}

// Where table files come from: the game's resource facade, the battle's own config folder, or files
// that tests hold in memory.
class IBinAssetLoader {
public:
    virtual ~IBinAssetLoader() = default;

    // The whole content of the file named after a record type ("LevelBaseConfig"), or nothing when
    // there is no such file; the loader reports a missing file itself.
    virtual std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) = 0;
};

// A map that enumerates its entries in the order they were added; tables add rows in file order
// and their callers walk them so.
template <class K, class V>
class ResOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // False, changing nothing, when the key is already present.
    bool Add(const K& key, V value) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (!added) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    // The value of a present key; a new key is added with a default value first.
    V& GetOrAdd(const K& key) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (added) m_entries.emplace_back(key, V{});
        return m_entries[it->second].second;
    }

    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    bool ContainsKey(const K& key) const { return m_index.contains(key); }
    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, size_t> m_index;
};

// Reads the rows of one table file strictly: a head with the right tag, a row count the data can
// hold, and every row whole. The codec reads a number past the end of the data as 0 with success,
// so a row that ends within a scalar's width of the end is decoded again from a zero-padded copy of
// the tail: if that copy reads past the real end, the data ended inside the row. Every failure is
// described by Error(), naming the file, and the whole file counts as unreadable.
class ResBinReader {
public:
    ResBinReader(std::span<const uint8_t> bytes, std::string_view fileName, std::string_view typeName);

    // Checks the head and that `resnum` rows can fit in the bytes after it.
    bool ReadHead();
    const ResFileHead& Head() const { return m_head; }

    // Decodes the next row into `row`, a freshly constructed record.
    template <class T>
    bool ReadRow(T& row, uint32_t index) {
        const int32_t start = m_buf.getUsedSize();
        const int32_t ret = row.unpack(m_buf, 0, m_stack);
        if (ret != 0) {
            SetRowFailure(ret);
            return false;
        }
        // A number read past the end leaves fewer bytes than its width: with more left, none was.
        if (m_buf.getLeftSize() >= kWidestNumber) return true;
        auto probe = std::make_unique<T>();
        return CheckRowWhole(*probe, start, index);
    }

    // What went wrong, empty while nothing did.
    const std::string& Error() const { return m_error; }
    // The game's own fixed line for the failure ("读取文件头失败", "解析资源容器失败: …"); Error()
    // then says in a line of its own which file and what, or is the same text.
    const std::string& FixedLine() const { return m_fixedLine; }

private:
    static constexpr int32_t kWidestNumber = 8;

    bool CheckRowWhole(ProtoBaseStruct& probe, int32_t start, uint32_t index);
    void SetRowFailure(int32_t code);
    void SetShortLine();

    std::span<const uint8_t> m_bytes;
    std::string_view m_fileName;
    std::string_view m_typeName;
    PbReadBuf m_buf;
    PbStack m_stack;
    ResFileHead m_head;
    std::string m_error;
    std::string m_fixedLine;
};

// Every row of a table file in file order, or none with `error` set when the file is empty or
// unreadable. With `fixedLine`, that gets the game's fixed line for the failure and `error` the
// detail naming the file (empty when the fixed line already says it all).
template <class T>
std::optional<ResRowList<T>> ReadResRows(std::span<const uint8_t> bytes, std::string_view fileName, std::string& error,
                                         std::string* fixedLine = nullptr) {
    if (bytes.empty()) {
        error = "加载资源失败: " + std::string(fileName);
        if (fixedLine) {
            *fixedLine = std::move(error);
            error.clear();
        }
        return std::nullopt;
    }
    ResBinReader reader(bytes, fileName, ResTypeName<T>());
    auto fail = [&] {
        error = reader.Error();
        if (fixedLine) {
            *fixedLine = reader.FixedLine();
            if (error == *fixedLine) error.clear();
        }
    };
    if (!reader.ReadHead()) {
        fail();
        return std::nullopt;
    }
    ResRowList<T> rows;
    // ReadHead has checked the count against the bytes that follow.
    rows.reserve(reader.Head().resnum);
    for (uint32_t i = 0; i < reader.Head().resnum; ++i) {
        auto row = std::make_shared<T>();
        if (!reader.ReadRow(*row, i)) {
            fail();
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The composite keys of tables keyed by more than one field.
struct ResBinKeys {
    // key1 in the high 32 bits, key2 in the low 32 bits; signed and narrower fields enter as their
    // 32-bit patterns.
    static constexpr uint64_t Make64Key(uint32_t key1, uint32_t key2) {
        return (static_cast<uint64_t>(key1) << 32) | key2;
    }
    // The parts in decimal joined by "_": 1001, 3, 2 give "1001_3_2".
    static std::string MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3);
    static std::string MakeStringKey(std::string_view key1, uint32_t key2);
    static std::string MakeStringKey(std::string_view key1, std::string_view key2);
};

// A key as messages show it: texts as they are, enumerations by their member name where the
// enumeration has names (EnumName, found next to the type), numbers in decimal.
template <class K>
std::string ResKeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (requires { EnumName(key); }) {
            if (const char* name = EnumName(key)) return name;
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

// Where the keying below sends its complaints; each side logs them with its own logger.
using ResBinReport = void (*)(const std::string& message);

// Keying the rows of a table. A map's value is either a plain pointer into the rows or the shared
// row itself; lists hold the same.
namespace ResBinIndex {

namespace detail {
template <class M, class T>
M Entry(const std::shared_ptr<const T>& row) {
    if constexpr (std::is_pointer_v<M>) {
        return row.get();
    } else {
        return row;
    }
}
}  // namespace detail

// One row per key into `dict`, in file order; `accept` (may be empty) leaves rows out of the index.
// A repeated key is reported with its 1-based row; the first row keeps the key and the later one is
// left out of both the index and the returned rows, so look-ups and row lists agree.
template <class K, class M, class T, class ConvKey, class Accept>
ResRowList<T> Unique(const ResRowList<T>& rows, ResOrderedMap<K, M>& dict, const ConvKey& convKey, const Accept& accept,
                     ResBinReport report) {
    ResRowList<T> kept;
    kept.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::shared_ptr<const T>& row = rows[i];
        if (accept && !accept(*row)) {
            kept.push_back(row);
            continue;
        }
        K key = convKey(*row);
        if (!dict.Add(key, detail::Entry<M>(row))) {
            report("配置表: " + std::string(ResTypeName<T>()) + " 第" + std::to_string(i + 1) + "行 有重复键值: " +
                   ResKeyText(key) + " ");
            continue;
        }
        kept.push_back(row);
    }
    return kept;
}

// Every row appended to the list of its key, in file order; keys repeat freely.
template <class K, class L, class T, class ConvKey, class Accept>
void Lists(const ResRowList<T>& rows, ResOrderedMap<K, L>& dict, const ConvKey& convKey, const Accept& accept) {
    for (const std::shared_ptr<const T>& row : rows) {
        if (accept && !accept(*row)) continue;
        dict.GetOrAdd(convKey(*row)).push_back(detail::Entry<typename L::value_type>(row));
    }
}

// The words of a repeated key pair, from the record type's name and both keys: each reader words it
// its own way.
using ResPairRepeatLine = std::string (*)(std::string_view type, const std::string& key1, const std::string& key2);

// "配置表: {type} 重复键值: {key1}, {key2}".
inline std::string PairRepeatNamingBothKeys(std::string_view type, const std::string& key1, const std::string& key2) {
    return "配置表: " + std::string(type) + " 重复键值: " + key1 + ", " + key2;
}

// One row per key pair into `dict`, in file order. A repeated pair is reported in the words of `line`;
// the first row keeps it and the later one is left out of the index and the returned rows.
template <class K1, class K2, class M, class T, class ConvKey1, class ConvKey2, class Accept>
ResRowList<T> Pairs(const ResRowList<T>& rows, ResOrderedMap<K1, ResOrderedMap<K2, M>>& dict, const ConvKey1& convKey1,
                    const ConvKey2& convKey2, const Accept& accept, ResBinReport report,
                    ResPairRepeatLine line = &PairRepeatNamingBothKeys) {
    ResRowList<T> kept;
    kept.reserve(rows.size());
    for (const std::shared_ptr<const T>& row : rows) {
        if (accept && !accept(*row)) {
            kept.push_back(row);
            continue;
        }
        K1 key1 = convKey1(*row);
        K2 key2 = convKey2(*row);
        if (!dict.GetOrAdd(key1).Add(key2, detail::Entry<M>(row))) {
            report(line(ResTypeName<T>(), ResKeyText(key1), ResKeyText(key2)));
            continue;
        }
        kept.push_back(row);
    }
    return kept;
}

// The same for a table built from another table's rows: the later row of a repeated key is left out
// of the index, while the row list stays the source's whole list.
template <class K, class M, class T, class ConvKey, class Accept>
void UniqueFromSource(const ResRowList<T>& rows, ResOrderedMap<K, M>& dict, const ConvKey& convKey, const Accept& accept,
                      ResBinReport report) {
    for (const std::shared_ptr<const T>& row : rows) {
        if (accept && !accept(*row)) continue;
        K key = convKey(*row);
        if (!dict.Add(key, detail::Entry<M>(row))) {
            report("Config " + std::string(ResTypeName<T>()) + " load error, repeat config: " + ResKeyText(key));
        }
    }
}

template <class K1, class K2, class M, class T, class ConvKey1, class ConvKey2, class Accept>
void PairsFromSource(const ResRowList<T>& rows, ResOrderedMap<K1, ResOrderedMap<K2, M>>& dict, const ConvKey1& convKey1,
                     const ConvKey2& convKey2, const Accept& accept, ResBinReport report) {
    for (const std::shared_ptr<const T>& row : rows) {
        if (accept && !accept(*row)) continue;
        K1 key1 = convKey1(*row);
        K2 key2 = convKey2(*row);
        if (!dict.GetOrAdd(key1).Add(key2, detail::Entry<M>(row))) {
            report("Config " + std::string(ResTypeName<T>()) + " load error, repeat config, key1:" + ResKeyText(key1) +
                   ", key2:" + ResKeyText(key2));
        }
    }
}

// Accepts every row: for the forms without a filter.
struct AcceptAll {
    explicit operator bool() const { return false; }
    template <class T>
    bool operator()(const T&) const {
        return true;
    }
};

}  // namespace ResBinIndex

}  // namespace ProtoBase
