#pragma once

#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace KyvGame {

// A plain list of rows, sorted once after loading when a comparison is given (ResListCore).
template <class T>
class ResList : public ProtoBase::ResListCore<ResDataBase<T>, T> {
public:
    using typename ProtoBase::ResListCore<ResDataBase<T>, T>::Comparer;

    void Init(Comparer comparer = nullptr) { Init(std::string(), std::move(comparer)); }
    void Init(std::string fileName, Comparer comparer) {
        this->InitBase(std::move(fileName));
        this->m_comparer = std::move(comparer);
    }
};

}  // namespace KyvGame
