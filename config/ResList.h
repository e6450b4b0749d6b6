#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "config/ResDataBase.h"

namespace KyvGame {

// A plain list of rows, sorted once after loading when a comparison is given (negative, zero or
// positive, as a < b, a == b, a > b). The sort is stable: rows that compare equal keep file order.
template <class T>
class ResList : public ResDataBase<T> {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    void Init(Comparer comparer = nullptr) { Init(std::string(), std::move(comparer)); }
    void Init(std::string fileName, Comparer comparer) {
        this->InitBase(std::move(fileName));
        m_comparer = std::move(comparer);
    }

    const ResRowList<T>& Data() { return this->RawList(); }

    void Clear() { this->ClearBase(); }

protected:
    std::optional<ResRowList<T>> LoadFromFile(const std::string& fileName) override {
        std::optional<ResRowList<T>> rows = ResBinUtil::ReadResBin<T>(fileName);
        if (rows) Sort(*rows);
        return rows;
    }

    std::optional<ResRowList<T>> LoadFromSourceList(IResRawListInterface<T>& sourceList) override {
        ResRowList<T> rows = sourceList.RawList();
        Sort(rows);
        return rows;
    }

    void Sort(ResRowList<T>& rows) const {
        if (!m_comparer) return;
        std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) { return m_comparer(*a, *b) < 0; });
    }

    Comparer m_comparer;
};

}  // namespace KyvGame
