#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/ResBinReader.h"

namespace KyvGame {

// The table file and its strict reading are shared with the battle's tables (ResBinReader.h).
using ProtoBase::IBinAssetLoader;
using ProtoBase::RES_FILE_TAG;
using ProtoBase::ResFileHead;
using ProtoBase::ResOrderedMap;
using ProtoBase::ResRowList;
using ProtoBase::ResTypeFullName;
using ProtoBase::ResTypeName;

// Reading the game's config table files and keying their rows. Every file is named after its record
// type ("GoodsConfig") unless a caller names another, and comes from the loader the application
// registers (ResBinResourceLoader over the resource facade). Reading is strict: a file that is
// empty, has a bad head, announces more rows than it holds or ends inside a row gives nothing and
// an error line naming the file; nothing is thrown.
class ResBinUtil {
public:
    // The source of every table file. Not owned; null (the start) makes every read miss with the
    // warning of a missing file.
    static void SetLoader(IBinAssetLoader* loader);
    static IBinAssetLoader* Loader();

    static std::optional<ResFileHead> ParseHead(ProtoBase::PbReadBuf& buffer) { return ProtoBase::ParseResFileHead(buffer); }

    // key1 in the high 32 bits, key2 in the low 32 bits.
    static constexpr uint64_t Make64Key(uint32_t key1, uint32_t key2) { return ProtoBase::ResBinKeys::Make64Key(key1, key2); }
    // The parts joined by "_", numbers in decimal: 1001, 5, 3 give "1001_5_3".
    static std::string MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3) {
        return ProtoBase::ResBinKeys::MakeStringKey(key1, key2, key3);
    }
    static std::string MakeStringKey(std::string_view key1, uint32_t key2) {
        return ProtoBase::ResBinKeys::MakeStringKey(key1, key2);
    }
    static std::string MakeStringKey(std::string_view key1, std::string_view key2) {
        return ProtoBase::ResBinKeys::MakeStringKey(key1, key2);
    }

    // Every row of the file in file order, or none when it is missing, empty or unreadable. An empty
    // name means the record type's own.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBin(const std::string& fileName = {}) {
        const std::string name = fileName.empty() ? std::string(ResTypeName<T>()) : fileName;
        std::optional<std::vector<uint8_t>> bytes = LoadFile(name);
        if (!bytes) return std::nullopt;
        return ReadResBinBytes<T>(std::span<const uint8_t>(*bytes), name);
    }

    // The rows of a table file held in memory.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBinBytes(std::span<const uint8_t> bytes, std::string_view fileName) {
        std::string error;
        std::string fixedLine;
        std::optional<ResRowList<T>> rows = ProtoBase::ReadResRows<T>(bytes, fileName, error, &fixedLine);
        if (!rows) {
            Report(fixedLine);
            if (!error.empty()) Report(error);
        }
        return rows;
    }

    // The first row of the record type's file, or none when the file gives nothing or no row.
    template <class T>
    static std::shared_ptr<const T> ReadOneConfig() {
        std::optional<ResRowList<T>> rows = ReadResBin<T>();
        if (!rows || rows->empty()) return nullptr;
        return rows->front();
    }

    // Fills `dict` (cleared first) with one row per key, in file order. A repeated key is logged as
    // an error with its 1-based row; the first row keeps the key and the later one is left out of the
    // index and of the returned rows, so both hold the same rows.
    template <class K, class T, class ConvKey>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K, std::shared_ptr<const T>>& dict,
                                                       const std::string& fileName, const ConvKey& convKey) {
        dict.Clear();
        std::optional<ResRowList<T>> rows = ReadResBin<T>(fileName);
        if (!rows) return std::nullopt;
        return ProtoBase::ResBinIndex::Unique(*rows, dict, convKey, ProtoBase::ResBinIndex::AcceptAll{}, &Report);
    }
    template <class K, class T, class ConvKey>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K, std::shared_ptr<const T>>& dict,
                                                       const ConvKey& convKey) {
        return ReadResBinDict(dict, std::string(), convKey);
    }

    // Fills `dict` (cleared first) with the rows of each key in file order; keys repeat freely.
    template <class K, class T, class ConvKey>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K, ResRowList<T>>& dict, const std::string& fileName,
                                                       const ConvKey& convKey) {
        dict.Clear();
        std::optional<ResRowList<T>> rows = ReadResBin<T>(fileName);
        if (!rows) return std::nullopt;
        ProtoBase::ResBinIndex::Lists(*rows, dict, convKey, ProtoBase::ResBinIndex::AcceptAll{});
        return rows;
    }
    template <class K, class T, class ConvKey>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K, ResRowList<T>>& dict, const ConvKey& convKey) {
        return ReadResBinDict(dict, std::string(), convKey);
    }

    // Adds to `dict` one row per key pair, in file order. A repeated pair is logged as an error; the
    // first row keeps it and the later one is left out of the index and of the returned rows.
    template <class K1, class K2, class T, class ConvKey1, class ConvKey2>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K1, ResOrderedMap<K2, std::shared_ptr<const T>>>& dict,
                                                       const std::string& fileName, const ConvKey1& convKey1,
                                                       const ConvKey2& convKey2) {
        std::optional<ResRowList<T>> rows = ReadResBin<T>(fileName);
        if (!rows) return std::nullopt;
        return ProtoBase::ResBinIndex::Pairs(*rows, dict, convKey1, convKey2, ProtoBase::ResBinIndex::AcceptAll{},
                                             &Report, &PairRepeatLine);
    }
    template <class K1, class K2, class T, class ConvKey1, class ConvKey2>
    static std::optional<ResRowList<T>> ReadResBinDict(ResOrderedMap<K1, ResOrderedMap<K2, std::shared_ptr<const T>>>& dict,
                                                       const ConvKey1& convKey1, const ConvKey2& convKey2) {
        return ReadResBinDict(dict, std::string(), convKey1, convKey2);
    }

    // Writes a failure of the table files to the game log as an error.
    static void Report(const std::string& message);
    // A repeated key pair: the line "配置表: {0} 重复键值: {0}, {1}" given the type and both keys, so
    // it names the type twice, then the first key.
    static std::string PairRepeatLine(std::string_view type, const std::string& key1, const std::string& key2);

private:
    static std::optional<std::vector<uint8_t>> LoadFile(const std::string& fileName);
};

}  // namespace KyvGame
