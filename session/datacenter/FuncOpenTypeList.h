#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/schema/FashionRankGuide.h"

namespace KyvGame {

// The opened-function entries an IFuncOpenLogic.OnFuncOpenDataChange reports: copies, since the
// connection reuses one message object per command.
class FuncOpenTypeList {
public:
    FuncOpenTypeList() = default;
    explicit FuncOpenTypeList(const std::vector<const net::CSFuncOpenEntry*>& entries) {
        for (const net::CSFuncOpenEntry* entry : entries) Add(*entry);
    }
    FuncOpenTypeList(const FuncOpenTypeList&) = delete;
    FuncOpenTypeList& operator=(const FuncOpenTypeList&) = delete;

    void Add(const net::CSFuncOpenEntry& entry) {
        auto copy = std::make_unique<net::CSFuncOpenEntry>();
        entry.CopyTo(*copy);
        Data.push_back(std::move(copy));
    }
    // A linear search, as listeners ask for one function.
    bool ContainsKey(int32_t funcType) const {
        for (const auto& entry : Data)
            if (entry->FuncOpenID == funcType) return true;
        return false;
    }

    std::vector<std::unique_ptr<net::CSFuncOpenEntry>> Data;
};

}  // namespace KyvGame
