#pragma once

// Test helpers for table files of every library: loaders that serve files from memory or from the
// folder of sample tables the build writes, and table files from row bytes.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/PbWriteBuf.h"
#include "core/codec/ResBinReader.h"

namespace ProtoBase::testing {

// Files held in memory; counts how often each was asked for.
class MemoryBinAssetLoader : public IBinAssetLoader {
public:
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        ++loads[fileName];
        auto it = files.find(fileName);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, int> loads;
};

// The files <dir>/<name>.bytes.
class FolderBinAssetLoader : public IBinAssetLoader {
public:
    explicit FolderBinAssetLoader(std::string dir) : m_dir(std::move(dir)) {}

    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        std::ifstream in(m_dir + "/" + fileName + ".bytes", std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_dir;
};

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int k = 3; k >= 0; --k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// A table file: the head, then `body`.
inline std::vector<uint8_t> TableFile(const std::vector<uint8_t>& body, uint32_t resnum, uint32_t tag = RES_FILE_TAG) {
    std::vector<uint8_t> file;
    PutU32(file, tag);
    PutU32(file, static_cast<uint32_t>(body.size()));
    PutU32(file, 1);
    PutU32(file, resnum);
    PutU32(file, 0);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The bytes `write` (a generated table writer's Write on one row) puts in a buffer of `capacity`
// bytes; empty when the writer refuses the row.
template <class WriteFn>
std::vector<uint8_t> WrittenBytes(const WriteFn& write, size_t capacity = size_t{1} << 17) {
    std::vector<uint8_t> bytes(capacity);
    PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (write(buf) != 0) return {};
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return bytes;
}

// A table file of these rows, each written by rowBytes.
template <class T, class RowBytesFn>
std::vector<uint8_t> TableOfRows(const std::vector<const T*>& rows, RowBytesFn rowBytes) {
    std::vector<uint8_t> body;
    for (const T* row : rows) {
        std::vector<uint8_t> bytes = rowBytes(*row);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return TableFile(body, static_cast<uint32_t>(rows.size()));
}

}  // namespace ProtoBase::testing
