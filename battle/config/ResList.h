#pragma once

#include <functional>
#include <string>
#include <utility>

#include "battle/config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace BattleCore {

// A plain list of rows, sorted once after loading when a comparison is given (ResListCore).
template <class T>
class ResList : public ProtoBase::ResListCore<ResDataBase<T>, T> {
public:
    using typename ProtoBase::ResListCore<ResDataBase<T>, T>::Comparer;

    void Init(IBinAssetLoader& loader, Comparer comparer = nullptr) { Init(loader, std::string(), std::move(comparer)); }
    void Init(IBinAssetLoader& loader, std::string fileName, Comparer comparer) {
        this->InitBase(loader, std::move(fileName));
        this->m_comparer = std::move(comparer);
    }
    void Init(IResRawListInterface<T>& sourceList, Comparer comparer = nullptr) {
        this->InitBase(sourceList);
        this->m_comparer = std::move(comparer);
    }
    // Called at each sort for every key that more than one row holds (the sort keeps their file order).
    void OnRepeatedKey(std::function<void(const T&)> report) { this->m_onRepeatedKey = std::move(report); }
};

}  // namespace BattleCore
