#pragma once

// A table file of the package with some rows changed: for a loopback test whose client reads rows the
// sample tables do not have (ClientLoopbackFixture::ReplaceTable with these bytes, from SetUpTables).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "config/mgr/MgrTestUtil.h"
#include "config/schema/ResCommon.h"

namespace KyvGame::HeroTest {

template <class T>
std::string TableName() {
    return std::string(ProtoBase::ResTypeName<T>());
}

// The package's rows of T (none when it has no such file), changed or added to by `edit`, written as a
// table file. Records do not copy: the rows are the ones read, for the edit to change in place.
template <class T>
std::vector<uint8_t> EditedTable(const std::optional<std::vector<uint8_t>>& packaged,
                                 const std::function<void(std::vector<std::shared_ptr<T>>&)>& edit) {
    std::vector<std::shared_ptr<T>> rows;
    if (packaged) {
        std::optional<ResRowList<T>> read = ResBinUtil::ReadResBinBytes<T>(std::span<const uint8_t>(*packaged), TableName<T>());
        if (read) {
            // The reader made each row as a fresh object of its own.
            for (const auto& row : *read) rows.push_back(std::const_pointer_cast<T>(row));
        } else {
            ADD_FAILURE() << "the package's " << TableName<T>() << " does not read";
        }
    }
    edit(rows);
    std::vector<const T*> view;
    for (const auto& row : rows) view.push_back(row.get());
    return KyvGame::testing::TableBytes<T>(view);
}

// An attribute entry of a row: absolute add type.
inline void SetAttr(ResDef::ResAttrImpactData& a, int32_t type, float value) {
    a.DataType = static_cast<int16_t>(type);
    a.AddType = type == 0 ? 0 : 1;
    a.Value = value;
}

}  // namespace KyvGame::HeroTest
