#pragma once

// Tuning values of a test's own: while the object lives the manager holds the table as its loader
// serves it with the given values in place (added, or replacing the row of the same id); when it goes
// the manager reads the table again as served.

#include <cstdint>
#include <utility>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/ParamConfigMgr.h"

namespace KyvGame::testing {

class ScopedFuncParams {
public:
    explicit ScopedFuncParams(const std::vector<std::pair<int32_t, float>>& values) {
        std::vector<const ResDef::FuncParamConfig*> table;
        auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>();
        if (rows) {
            for (const auto& row : *rows) table.push_back(row.get());
        }
        std::vector<ResDef::FuncParamConfig> own(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            own[i].FuncID = values[i].first;
            own[i].FuncVal = values[i].second;
            table.push_back(&own[i]);
        }
        TablesOverLoader loader(ResBinUtil::Loader());
        loader.files["FuncParamConfig"] = TableOf<ResDef::FuncParamConfig>(table);
        ScopedResBinLoader scoped(loader);
        ParamConfigMgr::ResetForTests();
    }
    ~ScopedFuncParams() { ParamConfigMgr::ResetForTests(); }
    ScopedFuncParams(const ScopedFuncParams&) = delete;
    ScopedFuncParams& operator=(const ScopedFuncParams&) = delete;
};

}  // namespace KyvGame::testing
