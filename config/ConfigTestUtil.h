#pragma once

// Test helpers for the game's tables: loaders that serve files from memory or from the folder of
// sample tables the build writes, the loader installed for one test, and table files built from
// records through the generated table writers.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "config/schema/Badge.writer.h"
#include "config/schema/Chapter.writer.h"
#include "config/schema/Equip.writer.h"
#include "config/schema/EventActivity.writer.h"
#include "config/schema/GameEnums.writer.h"
#include "config/schema/GamePlaySkill.writer.h"
#include "config/schema/Guide.writer.h"
#include "config/schema/Head.writer.h"
#include "config/schema/Hero.writer.h"
#include "config/schema/HeroSkill.writer.h"
#include "config/schema/Item.writer.h"
#include "config/schema/Map.writer.h"
#include "config/schema/Misc.writer.h"
#include "config/schema/Mission.writer.h"
#include "config/schema/Model.writer.h"
#include "config/schema/Monster.writer.h"
#include "config/schema/Param.writer.h"
#include "config/schema/PassActivity.writer.h"
#include "config/schema/PlayerLevel.writer.h"
#include "config/schema/Rank.writer.h"
#include "config/schema/ResCommon.writer.h"
#include "config/schema/ResDefMacros.writer.h"
#include "config/schema/Shop.writer.h"
#include "config/schema/Skill.writer.h"
#include "config/schema/SoundText.writer.h"
#include "config/schema/Treasure.writer.h"
#include "config/schema/WorldBoss.writer.h"
#include "core/codec/PbWriteBuf.h"

namespace KyvGame::testing {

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

// The table files' loader for the life of the object; the one before comes back after.
class ScopedResBinLoader {
public:
    explicit ScopedResBinLoader(IBinAssetLoader& loader) : m_before(ResBinUtil::Loader()) { ResBinUtil::SetLoader(&loader); }
    ~ScopedResBinLoader() { ResBinUtil::SetLoader(m_before); }
    ScopedResBinLoader(const ScopedResBinLoader&) = delete;
    ScopedResBinLoader& operator=(const ScopedResBinLoader&) = delete;

private:
    IBinAssetLoader* m_before;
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

// The bytes of a row as the table writer writes it; empty when the writer refuses the row.
template <class T>
std::vector<uint8_t> RowBytes(const T& row) {
    std::vector<uint8_t> bytes(1 << 17);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (ResDef::writer::Write(row, buf) != 0) return {};
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return bytes;
}

// A table file of these rows.
template <class T>
std::vector<uint8_t> TableOf(const std::vector<const T*>& rows) {
    std::vector<uint8_t> body;
    for (const T* row : rows) {
        std::vector<uint8_t> bytes = RowBytes(*row);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return TableFile(body, static_cast<uint32_t>(rows.size()));
}

}  // namespace KyvGame::testing
