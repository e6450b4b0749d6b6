#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResOrderedMap.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/ProtoBaseStruct.h"

namespace BattleCore {

// The rows of one table in file order. Rows never change after loading and are shared by every
// table built from the same file.
template <class T>
using ResRowList = std::vector<std::shared_ptr<const T>>;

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

// The bare name of a record type, without its namespace: the name of its table file.
template <class T>
constexpr std::string_view ResTypeName() {
    // "... [with T = BattleCore::LevelBaseConfig; ...]" (gcc) or "... [T = BattleCore::LevelBaseConfig]".
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t start = text.find("T = ") + 4;
    std::string_view name = text.substr(start, text.find_first_of(";]", start) - start);
    const size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

// Reads the rows of one table file strictly: a head with the right tag, a row count the data can
// hold, and every row whole. The codec reads a number past the end of the data as 0 with success,
// so a row that ends within a scalar's width of the end is decoded again from a zero-padded copy of
// the tail: if that copy reads past the real end, the data ended inside the row. Every failure is
// logged as an error naming the file, and the whole file counts as unreadable.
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

private:
    static constexpr int32_t kWidestNumber = 8;

    bool CheckRowWhole(ProtoBase::ProtoBaseStruct& probe, int32_t start, uint32_t index);
    void SetRowFailure(int32_t code);

    std::span<const uint8_t> m_bytes;
    std::string_view m_fileName;
    std::string_view m_typeName;
    ProtoBase::PbReadBuf m_buf;
    ProtoBase::PbStack m_stack;
    ResFileHead m_head;
    std::string m_error;
};

// Reading table files and keying their rows.
class ResBinUtil {
public:
    // The head at the buffer's position; none when fewer than 20 bytes are left (nothing is read)
    // or the tag is not RES_FILE_TAG. On success the buffer stands on the first row.
    static std::optional<ResFileHead> ParseHead(ProtoBase::PbReadBuf& buffer);

    // key1 in the high 32 bits, key2 in the low 32 bits.
    static constexpr uint64_t Make64Key(uint32_t key1, uint32_t key2) {
        return (static_cast<uint64_t>(key1) << 32) | key2;
    }
    // The three numbers in decimal joined by "_": 1001, 3, 2 give "1001_3_2".
    static std::string MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3);

    // Every row of a table file in file order, or none when the file is empty or unreadable.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBin(std::span<const uint8_t> bytes, std::string_view fileName) {
        if (bytes.empty()) {
            ReportEmptyFile(fileName);
            return std::nullopt;
        }
        ResBinReader reader(bytes, fileName, ResTypeName<T>());
        if (!reader.ReadHead()) {
            ReportReadFailure(reader.Error());
            return std::nullopt;
        }
        ResRowList<T> rows;
        rows.reserve(reader.Head().resnum);
        for (uint32_t i = 0; i < reader.Head().resnum; ++i) {
            auto row = std::make_shared<T>();
            if (!reader.ReadRow(*row, i)) {
                ReportReadFailure(reader.Error());
                return std::nullopt;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The file from the loader; an empty name means the record type's name.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBin(IBinAssetLoader& loader, const std::string& fileName = {}) {
        const std::string name = fileName.empty() ? std::string(ResTypeName<T>()) : fileName;
        std::optional<std::vector<uint8_t>> bytes = loader.LoadBinAsset(name);
        if (!bytes) return std::nullopt;
        return ReadResBin<T>(std::span<const uint8_t>(*bytes), name);
    }

    // The first row of the record type's file, or none.
    template <class T>
    static std::shared_ptr<const T> ReadOneConfig(IBinAssetLoader& loader) {
        std::optional<ResRowList<T>> rows = ReadResBin<T>(loader);
        if (!rows || rows->empty()) return nullptr;
        return rows->front();
    }

    // Fills `dict` (cleared first) with one row per key, in file order. A repeated key is logged as
    // an error with its 1-based row; the first row keeps the key and the later one is left out of
    // both the index and the returned rows.
    template <class K, class V, class ConvKey>
    static std::optional<ResRowList<V>> ReadResBinDict(IBinAssetLoader& loader, ResOrderedMap<K, const V*>& dict,
                                                       const std::string& fileName, const ConvKey& convKey) {
        dict.Clear();
        std::optional<ResRowList<V>> rows = ReadResBin<V>(loader, fileName);
        if (!rows) return std::nullopt;
        ResRowList<V> kept;
        kept.reserve(rows->size());
        for (size_t i = 0; i < rows->size(); ++i) {
            const std::shared_ptr<const V>& row = (*rows)[i];
            K key = convKey(*row);
            if (!dict.Add(key, row.get())) {
                ReportDuplicateKey(ResTypeName<V>(), i + 1, KeyText(key));
                continue;
            }
            kept.push_back(row);
        }
        return kept;
    }

    // Fills `dict` (cleared first) with the rows of each key in file order.
    template <class K, class V, class ConvKey>
    static std::optional<ResRowList<V>> ReadResBinDict(IBinAssetLoader& loader,
                                                       ResOrderedMap<K, std::vector<const V*>>& dict,
                                                       const std::string& fileName, const ConvKey& convKey) {
        dict.Clear();
        std::optional<ResRowList<V>> rows = ReadResBin<V>(loader, fileName);
        if (!rows) return std::nullopt;
        for (const std::shared_ptr<const V>& row : *rows) dict.GetOrAdd(convKey(*row)).push_back(row.get());
        return rows;
    }

    // Adds to `dict` one row per key pair, in file order. A repeated pair is logged as an error; the
    // first row keeps it and the later one is left out of the index and the returned rows.
    template <class K1, class K2, class V, class ConvKey1, class ConvKey2>
    static std::optional<ResRowList<V>> ReadResBinDict(IBinAssetLoader& loader,
                                                       ResOrderedMap<K1, ResOrderedMap<K2, const V*>>& dict,
                                                       const std::string& fileName, const ConvKey1& convKey1,
                                                       const ConvKey2& convKey2) {
        std::optional<ResRowList<V>> rows = ReadResBin<V>(loader, fileName);
        if (!rows) return std::nullopt;
        ResRowList<V> kept;
        kept.reserve(rows->size());
        for (const std::shared_ptr<const V>& row : *rows) {
            K1 key1 = convKey1(*row);
            K2 key2 = convKey2(*row);
            if (!dict.GetOrAdd(key1).Add(key2, row.get())) {
                ReportDuplicatePair(ResTypeName<V>(), KeyText(key1), KeyText(key2));
                continue;
            }
            kept.push_back(row);
        }
        return kept;
    }

    // A key as it appears in messages.
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else {
            return std::to_string(key);
        }
    }

    static void ReportEmptyFile(std::string_view fileName);
    static void ReportReadFailure(const std::string& error);
    static void ReportDuplicateKey(std::string_view typeName, size_t row, const std::string& key);
    static void ReportDuplicatePair(std::string_view typeName, const std::string& key1, const std::string& key2);
};

}  // namespace BattleCore
