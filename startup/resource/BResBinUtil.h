#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/StringFormat.h"
#include "core/codec/PbError.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/ResBinReader.h"
#include "engine/Asset.h"
#include "startup/resource/XResource.h"

namespace WukGame {

// The framework's reader of binary config tables (its text and colour tables, the start-up texts):
// the 20-byte head, then resnum records. Reading is strict: data that ends inside a record fails it.
class BResBinUtil {
public:
    static std::optional<ProtoBase::ResFileHead> ParseHead(ProtoBase::PbReadBuf& readBuf) {
        return ProtoBase::ParseResFileHead(readBuf);
    }

    // None with err set when the head or a record cannot be read; none with err empty for no records.
    template <class T>
    static std::optional<ProtoBase::ResRowList<T>> ReadResListFromData(const std::string& filePath,
                                                             std::span<const uint8_t> binData, std::string& err) {
        err.clear();
        ProtoBase::PbReadBuf buf(binData.data(), static_cast<int32_t>(std::min<size_t>(binData.size(), INT32_MAX)));
        auto head = ParseHead(buf);
        if (!head) {
            err = KyvGame::StringFormat::Format("ResDefUtil.ParseHead[{0}] failed", filePath);
            return std::nullopt;
        }
        if (head->resnum == 0) return std::nullopt;
        ProtoBase::ResRowList<T> list;
        // Every record takes at least a byte: the count cannot reserve more than the data holds.
        list.reserve(std::min<size_t>(head->resnum, static_cast<size_t>(buf.getLeftSize())));
        ProtoBase::PbStack stack;
        for (uint32_t i = 0; i < head->resnum; ++i) {
            auto record = std::make_shared<T>();
            std::string failure;
            if (!ReadRecord(binData, buf, stack, *record, failure)) {
                err = KyvGame::StringFormat::Format(
                    "ResDefUtil.ParseItem failed, Index[{0}] ResNum[{1}] Type[{2}] path[{3}] Erro[{4}] Stack[{5}]", i,
                    head->resnum, std::string(ProtoBase::ResTypeName<T>()), filePath, failure, stack.TrackStack());
                return std::nullopt;
            }
            list.push_back(std::move(record));
        }
        return list;
    }

    // One record object serves every record; callback copies what it keeps. False at the first record
    // that cannot be read (those before it were delivered).
    template <class T>
    static bool ReadResListFromDataSimple(const std::string& filePath, std::span<const uint8_t> binData,
                                          const std::function<void(const T&)>& callback) {
        (void)filePath;
        ProtoBase::PbReadBuf buf(binData.data(), static_cast<int32_t>(std::min<size_t>(binData.size(), INT32_MAX)));
        auto head = ParseHead(buf);
        if (!head) return false;
        ProtoBase::PbStack stack;
        T record;
        for (uint32_t i = 0; i < head->resnum; ++i) {
            record.create();
            std::string failure;
            if (!ReadRecord(binData, buf, stack, record, failure)) return false;
            if (callback) callback(record);
        }
        return true;
    }

    template <class T>
    static std::optional<ProtoBase::ResRowList<T>> ReadResBin(const std::string& filePath) {
        auto bytes = XResource::LoadBin(filePath, true);
        if (!bytes) return std::nullopt;
        std::string err;
        return ReadResListFromData<T>(filePath, *bytes, err);
    }

    // From the engine's built-in resources, not through the cache.
    template <class T>
    static std::optional<ProtoBase::ResRowList<T>> ReadResBinFromInternelResource(const std::string& filePath) {
        auto* text = Engine::Resources::Load<Engine::TextAsset>(filePath);
        if (text == nullptr || text->bytes().empty()) return std::nullopt;
        std::string err;
        return ReadResListFromData<T>(filePath, text->bytes(), err);
    }

    template <class T>
    static bool ReadResBinSimple(const std::string& filePath, const std::function<void(const T&)>& copyCallback) {
        auto bytes = XResource::LoadBin(filePath, true);
        if (!bytes) return false;
        return ReadResListFromDataSimple<T>(filePath, *bytes, copyCallback);
    }

private:
    static constexpr int32_t kWidestNumber = 8;

    // The codec reads a number past the end as 0 with success: a record ending within a number's width of
    // the end is decoded again from a zero-padded copy, and reading past the real end fails it.
    template <class T>
    static bool ReadRecord(std::span<const uint8_t> binData, ProtoBase::PbReadBuf& buf, ProtoBase::PbStack& stack,
                           T& record, std::string& failure) {
        const int32_t start = buf.getUsedSize();
        const int32_t ret = record.unpack(buf, 0, stack);
        if (ret != 0) {
            failure = ProtoBase::PbError::getErrorString(ret);
            return false;
        }
        if (buf.getLeftSize() >= kWidestNumber) return true;
        const size_t tail = binData.size() - static_cast<size_t>(start);
        std::vector<uint8_t> padded(binData.begin() + start, binData.end());
        padded.resize(tail + kWidestNumber, 0);
        ProtoBase::PbReadBuf probeBuf(padded.data(), static_cast<int32_t>(padded.size()));
        probeBuf.IsNetEndian = buf.IsNetEndian;
        ProtoBase::PbStack probeStack;
        T probe;
        if (probe.unpack(probeBuf, 0, probeStack) == 0 && static_cast<size_t>(probeBuf.getUsedSize()) <= tail) return true;
        failure = "data ends inside the record";
        return false;
    }
};

}  // namespace WukGame
