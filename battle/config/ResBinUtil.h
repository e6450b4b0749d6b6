#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResOrderedMap.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/ResBinReader.h"

namespace BattleCore {

// The table file itself and its strict reading are shared with the game's tables (ResBinReader.h).
using ProtoBase::RES_FILE_TAG;
using ProtoBase::ResBinReader;
using ProtoBase::ResFileHead;
using ProtoBase::ResRowList;
using ProtoBase::ResTypeName;

// Reading the battle's table files and keying their rows; failures go to the framework log. The
// reading itself is static; an instance is the memory report of one source of tables (the host's
// table set holds one, fed by its ProfiledLoader), since the battle keeps no process-wide state.
class ResBinUtil {
public:
    // Table name -> bytes of its file, in the order the tables were first read.
    using MemoryUsedMap = ResOrderedMap<std::string, int32_t>;

    // Passes every file on from `source` and notes its size in `profile`. Both must outlive it.
    class ProfiledLoader : public IBinAssetLoader {
    public:
        ProfiledLoader(IBinAssetLoader& source, ResBinUtil& profile) : m_source(&source), m_profile(&profile) {}
        std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override;
        // A file it gave that did not read as its table, which then plays empty.
        void NoteUnreadable(const std::string& fileName, const std::string& error);

    private:
        IBinAssetLoader* m_source;
        ResBinUtil* m_profile;
    };

    // What each table read so far took. A table read again (after a Clear) replaces its entry; a file
    // that is missing takes nothing and gets none.
    const MemoryUsedMap& GetMemoryUsed() const { return m_memoryUsed; }
    // Tables whose file was there but did not read, each once, in the order they failed, with why.
    const std::vector<std::pair<std::string, std::string>>& UnreadableTables() const { return m_unreadable; }
    // The table being read between BeginProfile and EndProfile, none otherwise.
    std::optional<std::string> m_profileName;
    // The bytes of the last table read.
    int32_t m_profileMemorySize = 0;
    MemoryUsedMap m_memoryUsed;
    std::vector<std::pair<std::string, std::string>> m_unreadable;

    void BeginProfile(const std::string& tableName);
    // Ends the table begun last with the size of its file.
    void EndProfile(size_t fileSize);

    static std::optional<ResFileHead> ParseHead(ProtoBase::PbReadBuf& buffer) { return ProtoBase::ParseResFileHead(buffer); }

    static constexpr uint64_t Make64Key(uint32_t key1, uint32_t key2) { return ProtoBase::ResBinKeys::Make64Key(key1, key2); }
    static std::string MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3) {
        return ProtoBase::ResBinKeys::MakeStringKey(key1, key2, key3);
    }
    static std::string MakeStringKey(const std::string& key1, uint32_t key2) { return key1 + "_" + std::to_string(key2); }
    static std::string MakeStringKey(const std::string& key1, const std::string& key2) { return key1 + "_" + key2; }

    // Every row of a table file in file order, or none when the file is empty or unreadable.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBin(std::span<const uint8_t> bytes, std::string_view fileName) {
        std::string error;
        std::optional<ResRowList<T>> rows = ProtoBase::ReadResRows<T>(bytes, fileName, error);
        if (!rows) Report(error);
        return rows;
    }

    // The file from the loader; an empty name means the record type's name.
    template <class T>
    static std::optional<ResRowList<T>> ReadResBin(IBinAssetLoader& loader, const std::string& fileName = {}) {
        const std::string name = fileName.empty() ? std::string(ResTypeName<T>()) : fileName;
        std::optional<std::vector<uint8_t>> bytes = loader.LoadBinAsset(name);
        if (!bytes) return std::nullopt;
        std::string error;
        std::optional<ResRowList<T>> rows = ProtoBase::ReadResRows<T>(std::span<const uint8_t>(*bytes), name, error);
        if (!rows) {
            Report(error);
            // The set's own loader keeps the tables that failed, for a host that must not play without them.
            if (auto* profiled = dynamic_cast<ProfiledLoader*>(&loader)) profiled->NoteUnreadable(name, error);
        }
        return rows;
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
        return ProtoBase::ResBinIndex::Unique(*rows, dict, convKey, ProtoBase::ResBinIndex::AcceptAll{}, &Report);
    }

    // Fills `dict` (cleared first) with the rows of each key in file order.
    template <class K, class V, class ConvKey>
    static std::optional<ResRowList<V>> ReadResBinDict(IBinAssetLoader& loader,
                                                       ResOrderedMap<K, std::vector<const V*>>& dict,
                                                       const std::string& fileName, const ConvKey& convKey) {
        dict.Clear();
        std::optional<ResRowList<V>> rows = ReadResBin<V>(loader, fileName);
        if (!rows) return std::nullopt;
        ProtoBase::ResBinIndex::Lists(*rows, dict, convKey, ProtoBase::ResBinIndex::AcceptAll{});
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
        return ProtoBase::ResBinIndex::Pairs(*rows, dict, convKey1, convKey2, ProtoBase::ResBinIndex::AcceptAll{},
                                             &Report);
    }

    // A key as it appears in messages.
    template <class K>
    static std::string KeyText(const K& key) {
        return ProtoBase::ResKeyText(key);
    }

    // Writes a failure to the framework log as an error.
    static void Report(const std::string& message);
};

}  // namespace BattleCore
