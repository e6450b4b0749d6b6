#pragma once

// Test helpers for the game's tables: the shared loaders and table files, the loader installed for
// one test, and table files built from records through the generated table writers.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "config/schema/Badge.writer.h"
#include "config/schema/Booty.writer.h"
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
#include "core/codec/ResBinTestUtil.h"

namespace KyvGame::testing {

using ProtoBase::testing::FolderBinAssetLoader;
using ProtoBase::testing::MemoryBinAssetLoader;
using ProtoBase::testing::PutU32;
using ProtoBase::testing::TableFile;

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

// The loader under it with some table files of the test's own (by file name); every other file as
// the loader under it serves it.
class TablesOverLoader : public IBinAssetLoader {
public:
    explicit TablesOverLoader(IBinAssetLoader* under) : m_under(under) {}
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        auto it = files.find(fileName);
        if (it != files.end()) return it->second;
        return m_under ? m_under->LoadBinAsset(fileName) : std::nullopt;
    }

    std::map<std::string, std::vector<uint8_t>> files;

private:
    IBinAssetLoader* m_under;
};

// The bytes of a row as the table writer writes it; empty when the writer refuses the row.
template <class T>
std::vector<uint8_t> RowBytes(const T& row) {
    return ProtoBase::testing::WrittenBytes(
        [&row](ProtoBase::PbWriteBuf& buf) { return ResDef::writer::Write(row, buf); });
}

// A table file of these rows.
template <class T>
std::vector<uint8_t> TableOf(const std::vector<const T*>& rows) {
    return ProtoBase::testing::TableOfRows(rows, [](const T& row) { return RowBytes(row); });
}

}  // namespace KyvGame::testing
