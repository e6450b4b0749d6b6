#pragma once

// Test helpers for the battle's tables: the shared loaders and table files, and table files built
// from records through the generated table writers.

#include <cstdint>
#include <vector>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResBinUtil.h"
#include "battle/schema/Buff.writer.h"
#include "battle/schema/Challenge.writer.h"
#include "battle/schema/Hero.writer.h"
#include "battle/schema/Level.writer.h"
#include "battle/schema/Map.writer.h"
#include "battle/schema/Monster.writer.h"
#include "battle/schema/Param.writer.h"
#include "battle/schema/ResCommon.writer.h"
#include "battle/schema/Skill.writer.h"
#include "core/codec/PbWriteBuf.h"
#include "core/codec/ResBinTestUtil.h"

namespace BattleCore::testing {

using ProtoBase::testing::FolderBinAssetLoader;
using ProtoBase::testing::MemoryBinAssetLoader;
using ProtoBase::testing::PutU32;
using ProtoBase::testing::TableFile;

// The bytes of a row as the table writer writes it.
template <class T>
std::vector<uint8_t> RowBytes(const T& row) {
    return ProtoBase::testing::WrittenBytes([&row](ProtoBase::PbWriteBuf& buf) { return writer::Write(row, buf); },
                                            size_t{1} << 16);
}

// A table file of these rows.
template <class T>
std::vector<uint8_t> TableOf(const std::vector<const T*>& rows) {
    return ProtoBase::testing::TableOfRows(rows, [](const T& row) { return RowBytes(row); });
}

}  // namespace BattleCore::testing
